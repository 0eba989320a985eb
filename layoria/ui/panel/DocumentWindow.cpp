// Document windows (kDocumentWindowImpl on kDocumentWindowBoss): the window
// side of a document's presentation, with the views of its parts (the
// layout view area, the status bar and its groups; the layout view area's
// view is LayoutViewAreaView).
#include "host/ui/panel/IDocumentWindow.h"

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/IObserver.h"
#include "host/core/LocaleSetting.h"
#include "host/core/Utils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/panel/IPreflightUIUtils.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/dialog/DialogTree.h"

using namespace layoria;

namespace {
// Ties a window to its document and presentation and runs the observers of its views while it is
// open. The views are looked up by widget ID on each call and not stored, so the answer follows
// the current widget tree.
class DocumentWindow final : public CZmUnknown<IDocumentWindow> {
public:
  explicit DocumentWindow(IZmUnknown* boss) : CZmUnknown<IDocumentWindow>(boss) {}

  const UIDRef& GetDocumentRef() const override { return fDocument; }
  void SetDocumentRef(const UIDRef& document) override { fDocument = document; }
  IZmUnknown* GetPresentation() const override { return fPresentation; }
  void SetPresentation(IZmUnknown* presentation) override { fPresentation = presentation; }
  IControlView* GetLayoutViewArea() const override { return Find(kLayoutViewAreaWidgetID); }
  IControlView* GetStatusBar() const override { return Find(kStatusBarWidgetID); }

  void OpenDocumentWindow() override {
    InterfacePtr<IWindow> window(this, IID_IWINDOW);
    // An open window is left alone; going on would collect and attach the observers a second time.
    if (!window || window->IsOpen()) return;
    window->Open();
    InterfacePtr<IControlView> root(this, IID_ICONTROLVIEW);
    // The list is kept so that closing detaches the very observers attached here, even if the
    // widget tree has changed by then.
    fAttached = DialogTree::CollectObservers(root.get(), true);
    for (auto& observer : fAttached) observer->AutoAttach();
  }
  void CloseDocumentWindow() override {
    // The list is moved out before any observer runs, so a close called again from within
    // AutoDetach finds nothing left to detach. The local list holds its pointers until the window
    // has been closed.
    std::vector<InterfacePtr<IObserver>> attached = std::move(fAttached);
    fAttached.clear();
    // Detaches in the reverse of the order of attaching, while the window has not yet been told to
    // close.
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->AutoDetach();
    if (InterfacePtr<IWindow> window(this, IID_IWINDOW); window) window->Close();
  }

private:
  // Gives null if the window has no panel data, so callers must check the result.
  IControlView* Find(WidgetID id) const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel ? panel->FindWidget(id) : nullptr;
  }
  UIDRef fDocument;
  IZmUnknown* fPresentation = nullptr;  // not counted: the presentation owns the window
  std::vector<InterfacePtr<IObserver>> fAttached;  // while open
};

// The status bar: a light strip with a line along its top.
class StatusBarView final : public LMPanelView {
public:
  explicit StatusBarView(IZmUnknown* boss) : LMPanelView(boss) {}

protected:
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port) return;
    const ZmRect r = GetLocalFrame();
    // The background has to come first, or it would cover the line.
    WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfacePaletteBackground));
    // At 0.5 a line of width 1 covers exactly 0 to 1, instead of straddling the top edge.
    WidgetDrawing::Line(port, 0, 0.5, r.Right(), 0.5, WidgetDrawing::Color(kInterfaceShadow));
  }
};

// A status bar group, and the group's end marker: a line at the right edge.
class StatusBarGroupView final : public LMPanelView {
public:
  explicit StatusBarGroupView(IZmUnknown* boss) : LMPanelView(boss) {}

protected:
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port) return;
    const ZmRect r = GetLocalFrame();
    // Stays inside the right edge and leaves 3 free above and below: in a frame of 100 by 20 it
    // runs at x = 99.5 from y = 3 to 17.
    WidgetDrawing::Line(port, r.Right() - 0.5, 3, r.Right() - 0.5, r.Bottom() - 3, WidgetDrawing::Color(kInterfaceFrame));
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentWindow, kDocumentWindowImpl);
LAYORIA_REGISTER_PERSIST_IMPL(StatusBarView, kStatusBarViewImpl);
LAYORIA_REGISTER_PERSIST_IMPL(StatusBarGroupView, kStatusBarGroupViewImpl);

// Builds the view from its resource in the current locale, wraps it in a window and connects that
// to document and presentation. It does not call OpenDocumentWindow, which is what attaches the
// observers. The presentation is stored without a reference, so it must outlive its use by the
// window. Null means failure.
IWindow* DocumentWindowUtils::CreateDocumentWindow(const ZmString& title, const UIDRef& document, IZmUnknown* presentation) {
  std::string error;
  InterfacePtr<IControlView> content =
      ViewFactory::CreateView(kLayoriaHostPluginID, kDocumentWindowViewRsrcID, LocaleSetting::GetLocale().GetCode(), &error);
  if (!content) {
    ZmAssertFail("CreateDocumentWindow: " + error);
    return nullptr;
  }
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(content.get(), title, kDocumentWindowBoss));
  InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
  if (!parts) return nullptr;
  // Both are set before the status widget is installed, so that an installer that asks the window
  // for them gets an answer.
  parts->SetDocumentRef(document);
  parts->SetPresentation(presentation);
  // The window widget (its root view) goes to whoever installs status widgets.
  if (Utils<IPreflightUIUtils> installer(IID_IPREFLIGHTUIUTILS); installer) {
    InterfacePtr<IControlView> root(window, IID_ICONTROLVIEW);
    // The installer is optional; without one the window is returned with the views of its resource
    // alone.
    installer->InstallStatusWidget(root.get(), document, false);
  }
  // Hands the reference over to the caller instead of releasing it when the pointer goes out of
  // scope.
  return window.forget();
}
