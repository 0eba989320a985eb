// The application's panel manager (kPanelMgrImpl on kApplicationBoss): the
// panels of resource files (PanelResources) and those registered by code.
#include <algorithm>
#include <map>
#include <optional>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/action/ActionIDs.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/panel/PanelResources.h"
#include "layoria/ui/panel/PanelWidgetState.h"
#include "layoria/ui/dialog/DialogTree.h"

using namespace layoria;

namespace {
constexpr ZmReal kHeaderHeight = 18.0;  // the strip above a panel that holds its menu button

// The panels of the running context's resource files (none when no host runs).
const PanelResources::Panel* ResourcePanel(WidgetID panelWidgetID) {
  const PanelResources* panels = PanelResources::Current();
  return panels ? panels->Find(panelWidgetID) : nullptr;
}

// A panel's widgets and window are built by Make on first use and stay in fPanels until the
// manager goes. Hiding a panel therefore only closes its window, and showing it again brings back
// the same widgets with whatever they hold.
class PanelMgr final : public CZmUnknown<IPanelMgr> {
public:
  explicit PanelMgr(IZmUnknown* boss) : CZmUnknown<IPanelMgr>(boss) {}
  // Observers are detached before the state is stored. Both happen while fPanels still holds the
  // widgets, since the map is destroyed only after this body. This is the one place where a
  // panel's state is written: hiding a panel writes nothing.
  ~PanelMgr() override {
    for (auto& [id, entry] : fPanels) {
      Detach(entry);
      PanelWidgetState::Store(id, entry.fPanel.get());
    }
  }

  bool RegisterPanel(WidgetID panelWidgetID, const RsrcSpec& spec) override {
    // An ID known from code or from a resource file is refused, so a second registration cannot
    // replace the first.
    if (IsPanelRegistered(panelWidgetID)) return false;
    fAdded[panelWidgetID] = spec;
    return true;
  }
  bool IsPanelRegistered(WidgetID panelWidgetID) const override {
    return fAdded.count(panelWidgetID) || ResourcePanel(panelWidgetID);
  }
  std::vector<WidgetID> GetRegisteredPanels() const override {
    const PanelResources* panels = PanelResources::Current();
    std::vector<WidgetID> ids = panels ? panels->GetPanelIDs() : std::vector<WidgetID>();
    // An ID in both sources is already in the list from the resource files, so it is skipped here
    // and appears once.
    for (const auto& [id, spec] : fAdded)
      if (!ResourcePanel(id)) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  bool ShowPanelByWidgetID(WidgetID panelWidgetID) override {
    Entry* entry = Make(panelWidgetID);
    if (!entry) return false;
    // The observers are collected and attached only on the way from closed to open. Showing a
    // panel that is already open changes nothing and still returns true.
    if (!entry->fWindow->IsOpen()) {
      entry->fWindow->Open();
      // Observers follow the panel while it is shown.
      entry->fAttached = DialogTree::CollectObservers(entry->fPanel.get(), true);
      for (auto& observer : entry->fAttached) observer->AutoAttach();
      WindowList::UpdateAll();
    }
    return true;
  }

  void HidePanelByWidgetID(WidgetID panelWidgetID) override {
    auto it = fPanels.find(panelWidgetID);
    // A panel that was never made or is already closed needs no work. Otherwise the observers let
    // go first, while the window is still open.
    if (it == fPanels.end() || !it->second.fWindow->IsOpen()) return;
    Detach(it->second);
    it->second.fWindow->Close();
  }

  bool IsPanelWithWidgetIDShown(WidgetID panelWidgetID) const override {
    auto it = fPanels.find(panelWidgetID);
    return it != fPanels.end() && it->second.fWindow->IsOpen();
  }

  bool MakePanelActive(WidgetID panelWidgetID) override {
    if (!ShowPanelByWidgetID(panelWidgetID)) return false;
    // The index operator adds no empty entry here: a successful show means that Make has stored
    // one.
    fPanels[panelWidgetID].fWindow->BringToFront();
    return true;
  }

  bool IsPanelActive(WidgetID panelWidgetID) const override {
    auto it = fPanels.find(panelWidgetID);
    if (it == fPanels.end() || !it->second.fWindow->IsOpen()) return false;
    InterfacePtr<IWindow> front(WindowUtils::QueryFrontWindow());
    return front.get() == it->second.fWindow.get();
  }

  // Looks up without building: the result is null until the panel is first made, and a hidden
  // panel is still returned.
  IControlView* GetPanelFromWidgetID(WidgetID panelWidgetID) const override {
    auto it = fPanels.find(panelWidgetID);
    return it == fPanels.end() ? nullptr : it->second.fPanel.get();
  }
  IWindow* GetPanelWindow(WidgetID panelWidgetID) const override {
    auto it = fPanels.find(panelWidgetID);
    return it == fPanels.end() ? nullptr : it->second.fWindow.get();
  }

  // Makes the panel if needed but does not open its window. Sizes exclude the header strip: if the
  // panel settles on 200 by 300, the window content becomes 200 by 318 and 200 by 300 is returned.
  // An unknown panel gives a default point.
  ZmPoint ResizePanel(WidgetID panelWidgetID, const ZmPoint& desiredSize) override {
    Entry* entry = Make(panelWidgetID);
    if (!entry) return ZmPoint();
    const ZmPoint size = entry->fPanel->ConstrainDimensions(desiredSize);
    entry->fWindow->SetContentSize(size.X(), size.Y() + kHeaderHeight);
    WindowList::UpdateAll();
    return size;
  }

private:
  struct Entry {
    InterfacePtr<IControlView> fPanel;
    InterfacePtr<IWindow> fWindow;
    std::vector<InterfacePtr<IObserver>> fAttached;
  };

  static void Detach(Entry& entry) {
    // The list is moved to a local first, so code that comes back here during AutoDetach finds the
    // entry's list empty. Detaching runs in the reverse of the attaching order.
    std::vector<InterfacePtr<IObserver>> attached = std::move(entry.fAttached);
    entry.fAttached.clear();
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->AutoDetach();
  }

  std::optional<RsrcSpec> SpecOf(WidgetID panelWidgetID) const {
    // A registration by code wins over a resource panel with the same ID. A resource without a
    // locale applies to every locale, so the current one is filled in.
    if (auto it = fAdded.find(panelWidgetID); it != fAdded.end()) return it->second;
    if (const PanelResources::Panel* panel = ResourcePanel(panelWidgetID))
      return RsrcSpec{panel->fLocale.empty() ? LocaleSetting::GetLocale().GetCode() : panel->fLocale, panel->fOwner,
                      kViewRsrcType, panel->fRsrcID};
    return std::nullopt;
  }

  // The panel and its window, made the first time.
  Entry* Make(WidgetID panelWidgetID) {
    // The returned pointer stays valid while other panels are added, because map entries do not
    // move and none is erased.
    if (auto it = fPanels.find(panelWidgetID); it != fPanels.end()) return &it->second;
    const std::optional<RsrcSpec> spec = SpecOf(panelWidgetID);
    if (!spec) return nullptr;
    std::string error;
    InterfacePtr<IControlView> panel = ViewFactory::CreateView(spec->fPluginID, spec->fRsrcID, spec->fLocale, &error);
    if (!panel) {
      ZmAssertFail("IPanelMgr: panel " + std::to_string(panelWidgetID) + ": " + error);
      return nullptr;
    }
    ISession* session = GetExecutionContextSession();
    // The stored data goes in before the panel is asked for its size and put into a window.
    // Without a session the folder is empty, and then nothing is restored or later stored.
    PanelWidgetState::Restore(panelWidgetID, panel.get(), session ? session->GetStateFolder() : std::string());
    // The window's content: a strip with the panel's menu button, the panel below.
    const ZmPoint size = panel->ConstrainDimensions(ZmPoint(panel->GetFrame().Width(), panel->GetFrame().Height()));
    InterfacePtr<IControlView> content(static_cast<IControlView*>(::CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
    InterfacePtr<IControlView> button(static_cast<IControlView*>(::CreateObject(kMenuButtonWidgetBoss, IID_ICONTROLVIEW)));
    InterfacePtr<IPanelControlData> children(content, IID_IPANELCONTROLDATA);
    if (!content || !children) return nullptr;
    content->Init(kInvalidWidgetID, ZmRect(0, 0, size.X(), size.Y() + kHeaderHeight), 0);
    // The button is optional: without it the panel is still made. For a width of 200 it spans 178
    // to 196 across and 1 to 17 down, inside the strip of 18, and its binding keeps it at the top
    // right.
    if (button) {
      button->Init(kPanelMenuButtonWidgetID, ZmRect(size.X() - 22, 1, size.X() - 4, kHeaderHeight - 1), 0);
      button->SetFrameBinding(kBindRight | kBindTop);
      if (InterfacePtr<IStringData> name(button, IID_ISTRINGDATA); name) name->Set(ActionUtils::PanelMenuName(panelWidgetID));
      children->AddWidget(button.get(), false);
    }
    panel->SetFrame(ZmRect(0, kHeaderHeight, size.X(), kHeaderHeight + size.Y()), false);
    panel->SetFrameBinding(kBindAll);
    children->AddWidget(panel.get(), false);
    ZmString title;
    if (InterfacePtr<ITextControlData> text(panel, IID_ITEXTCONTROLDATA); text) title = text->GetString();
    InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(content.get(), title, kPanelWindowBoss));
    if (!window) return nullptr;
    // The entry is added only after every step has succeeded, so the lookups never meet a
    // half-made panel and a failed attempt can be repeated.
    Entry& entry = fPanels[panelWidgetID];
    entry.fPanel = panel;
    entry.fWindow = window;
    return &entry;
  }

  std::map<WidgetID, RsrcSpec> fAdded;
  std::map<WidgetID, Entry> fPanels;
};
}  // namespace

LAYORIA_REGISTER_IMPL(PanelMgr, kPanelMgrImpl);

// Gives null when there is no session or no application, so callers must check. The result is
// meant to be held in an InterfacePtr, as QueryPanelByWidgetID does.
IPanelMgr* PanelUtils::QueryPanelMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  InterfacePtr<IApplication> application(session->QueryApplication());
  return application ? static_cast<IPanelMgr*>(application->QueryInterface(IID_IPANELMGR)) : nullptr;
}

IZmUnknown* PanelUtils::QueryPanelByWidgetID(WidgetID panelWidgetID, InterfaceID iid) {
  InterfacePtr<IPanelMgr> panels(QueryPanelMgr());
  // A hidden panel counts as absent here, although GetPanelFromWidgetID would still return it.
  if (!panels || !panels->IsPanelWithWidgetIDShown(panelWidgetID)) return nullptr;
  IControlView* panel = panels->GetPanelFromWidgetID(panelWidgetID);
  return panel ? panel->QueryInterface(iid) : nullptr;
}
