// IPanelMgr: the application's panels (on the application boss).
//
// A panel is a 'VIEW' resource whose root widget's class derives from
// kPalettePanelWidgetBoss; the root's widget ID names the panel, its text
// (ITextControlData) is the panel window's title. Every such view of a loaded
// resource file is registered when the file loads. A panel is made the first
// time it is shown and lives until the session ends; hiding it keeps it (and
// its state) for the next showing.
//
// A panel window is sized through its panel's view: ConstrainDimensions of
// the resource's size when it is first shown, and of the size asked for by
// ResizePanel. While shown, the observers of the panel's widgets are
// attached (AutoAttach); hiding detaches them.
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmPoint.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/panel/PanelIDs.h"

class IControlView;
class IWindow;

class IPanelMgr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPANELMGR };

  // Registers the panel |panelWidgetID| made from |spec| (the resource
  // consumer does this for every panel resource). False when the ID is taken.
  virtual bool RegisterPanel(WidgetID panelWidgetID, const RsrcSpec& spec) = 0;
  virtual bool IsPanelRegistered(WidgetID panelWidgetID) const = 0;
  virtual std::vector<WidgetID> GetRegisteredPanels() const = 0;

  // Shows the panel (makes it the first time); false when it is not
  // registered or cannot be made.
  virtual bool ShowPanelByWidgetID(WidgetID panelWidgetID) = 0;
  virtual void HidePanelByWidgetID(WidgetID panelWidgetID) = 0;
  virtual bool IsPanelWithWidgetIDShown(WidgetID panelWidgetID) const = 0;
  // Brings the panel's window to the front (shows it first when hidden).
  virtual bool MakePanelActive(WidgetID panelWidgetID) = 0;
  virtual bool IsPanelActive(WidgetID panelWidgetID) const = 0;

  // The panel's root view and window (not counted; null before it was made).
  virtual IControlView* GetPanelFromWidgetID(WidgetID panelWidgetID) const = 0;
  virtual IWindow* GetPanelWindow(WidgetID panelWidgetID) const = 0;
  // Resizes the panel to the size its view's ConstrainDimensions gives for
  // |desiredSize| (width in X, height in Y); answers the size taken.
  virtual ZmPoint ResizePanel(WidgetID panelWidgetID, const ZmPoint& desiredSize) = 0;

protected:
  ~IPanelMgr() override = default;
};

namespace PanelUtils {
// The running application's panel manager (new reference), or null.
HOST_API IPanelMgr* QueryPanelMgr();
// The panel |panelWidgetID| while it is shown: its |iid| with a new
// reference; null when it is hidden or was never made.
HOST_API IZmUnknown* QueryPanelByWidgetID(WidgetID panelWidgetID, InterfaceID iid);
}  // namespace PanelUtils
