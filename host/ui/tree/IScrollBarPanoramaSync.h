// IScrollBarPanoramaSync: ties scroll bars to a panorama in both
// directions, for views whose scroll bars are widgets of their own
// elsewhere in the panel. A plug-in implements it on its scrolling view
// and drives it from an observer of the bars (kScrollBarValueChangedMessage)
// and of the panorama (kPanoramaScrolledMessage ... kPanoramaViewChangedMessage).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/TreeIDs.h"

class IControlView;
class IPanorama;
class IScrollBarData;

class IScrollBarPanoramaSync : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISCROLLBARPANORAMASYNC };

  // Either bar may be null. |flags| is for the implementation.
  virtual void ConnectScrollBars(IControlView* horizontalBar, IControlView* verticalBar, IPanorama* panorama,
                                 int32 flags) = 0;
  // Sets the bars' arrow and page steps from the panorama's.
  virtual void UpdateIncrements() = 0;
  // Sets the bars' values, thumbs and enabled states from the panorama.
  virtual void SyncScrollBars() = 0;
  // Scrolls the panorama by a change of a bar's value (in bar units).
  virtual void ScrollFromBar(bool16 vertical, int32 delta) = 0;
  // What it holds (not counted).
  virtual IScrollBarData* GetHorizontalScrollBar() const = 0;
  virtual IScrollBarData* GetVerticalScrollBar() const = 0;
  virtual IPanorama* GetPanorama() const = 0;

protected:
  ~IScrollBarPanoramaSync() override = default;
};
