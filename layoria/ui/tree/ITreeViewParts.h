// ITreeViewParts: the parts a tree view (kTreeViewWidgetBoss) is made of,
// its scroller (kTreeScrollerWidgetID) and vertical scroll bar
// (kTreeScrollBarWidgetID), for the other parts of the tree: the manager
// places rows in the scroller, the controller redraws it, the panorama and
// the scroll observer keep the bar and the rows together. It finds the parts
// among the tree's children, so any view that holds them gets the tree's
// behaviour, whether or not it derives from LMTreeWidgetControlView.
#pragma once

#include "host/core/IZmUnknown.h"
#include "layoria/ui/tree/TreeInternalIDs.h"

class IControlView;
class IPanorama;

namespace layoria {

class ITreeViewParts : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEVIEWPARTS };

  // Not counted; null while the tree has not made them.
  virtual IControlView* GetScroller() const = 0;
  virtual IControlView* GetScrollBar() const = 0;
  virtual IPanorama* GetPanorama() const = 0;

  // Places the scroller and the bar inside the tree's border, the bar on the
  // right (on the left in a right-to-left interface).
  virtual void LayoutParts() = 0;
  // Brings the bar's range, thumb, steps and value up to the panorama.
  virtual void SyncScrollBar() = 0;

protected:
  ~ITreeViewParts() override = default;
};

}  // namespace layoria
