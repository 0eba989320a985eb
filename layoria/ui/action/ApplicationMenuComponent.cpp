// The component behind the application's File and Window menus
// (kApplicationMenuComponentImpl): open documents with the host's open
// dialog, save and close the front one, quit (every document closes as its
// window's close box closes it, asking about unsaved changes), and show or
// hide each panel.
#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/ISession.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/ui/action/CActionComponent.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/IOpenFileDialog.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/ApplicationMenus.h"

namespace layoria {

namespace {
// Null both without the layout utilities and without a front document, so callers need a single
// test.
IDocument* FrontDocument() {
  Utils<ILayoutUIUtils> layout;
  return layout ? layout->GetFrontDocument() : nullptr;
}

InterfacePtr<IDocFileHandler> FileHandler() {
  return InterfacePtr<IDocFileHandler>(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
}

class ApplicationMenuComponent final : public CActionComponent {
public:
  explicit ApplicationMenuComponent(IZmUnknown* boss) : CActionComponent(boss) {}

  // The front document, file handler and panel manager are fetched once for the whole list. Either
  // pointer may be null, and the actions that depend on it then get the state of a missing
  // document or a hidden panel.
  void UpdateActionStates(IActiveContext*, ActionStateList* list, IZmUnknown*) override {
    IDocument* front = FrontDocument();
    InterfacePtr<IDocFileHandler> files = FileHandler();
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    for (int32 n = 0; n < list->Length(); ++n) {
      const ActionID action = list->GetNthAction(n);
      // Open and Quit keep this state, as does an action that maps to no panel.
      int32 state = kEnabledAction;
      if (action == kSaveDocumentAction)
        state = front && files && files->CanSave(::GetUIDRef(front)) ? kEnabledAction : kDisabled_Unselected;
      else if (action == kCloseDocumentAction)
        state = front ? kEnabledAction : kDisabled_Unselected;
      else if (const WidgetID panel = ApplicationMenus::PanelOfAction(action); panel != kInvalidWidgetID)
        state = panels && panels->IsPanelWithWidgetIDShown(panel) ? kEnabledAndChecked : kEnabledAction;
      list->SetNthActionState(n, state);
    }
  }

  // An action that is not one of the four File actions is taken for a panel's; PanelOfAction gives
  // kInvalidWidgetID for an unknown one, and TogglePanel then does nothing.
  void DoAction(IActiveContext*, ActionID action, IZmUnknown*) override {
    switch (action) {
      case kOpenDocumentAction: Open(); return;
      case kSaveDocumentAction:
        if (IDocument* front = FrontDocument(); front && FileHandler()) FileHandler()->Save(::GetUIDRef(front), kFullUI);
        return;
      case kCloseDocumentAction: CloseFront(); return;
      case kQuitAction: Quit(); return;
      default: TogglePanel(ApplicationMenus::PanelOfAction(action)); return;
    }
  }

private:
  // Opens the chosen files one after another in the dialog's order; the result of a command is not
  // looked at, so a file that fails does not keep the later ones from opening.
  static void Open() {
    InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
    SysFileList files;
    const FileDialogFilter filter{ZmString("kLayoriaDocumentFiles"), WideString("*.lydoc")};
    const ZmString title("kOpenDocumentTitle");
    if (!dialog || !dialog->DoDialog(nullptr, files, true, &title, &filter)) return;
    Utils<IDocumentCmdUtils> commands;
    for (const LYFile& file : files) {
      // A document that cannot be opened tells the user why.
      InterfacePtr<ICommand> open(commands ? commands->CreateOpenDocCommand(file, kFullUI) : nullptr);
      if (open) CmdUtils::ProcessCommand(open.get());
    }
  }

  // False when the user kept the document open.
  static bool ClosePresentation(IDocumentPresentation* presentation) {
    // No presentation counts as closed, so CloseFront needs no test of its own; Quit compares
    // counts as well because of this.
    return !presentation || presentation->Close() == kSuccess;
  }

  static void CloseFront() {
    Utils<ILayoutUIUtils> layout;
    InterfacePtr<IDocumentPresentation> front(layout ? layout->QueryFrontPresentation() : nullptr);
    ClosePresentation(front.get());
  }

  // The documents go first, since a cancel must leave the panels and other windows as they were;
  // the panels are hidden next and the remaining windows closed last.
  static void Quit() {
    // Each document as its window would close; a cancel stops the quitting.
    Utils<ILayoutUIUtils> layout;
    // Index 0 is asked for on each pass because closing shortens the list: with three
    // presentations the counts run 3, 2, 1, 0.
    while (layout && layout->CountPresentations() > 0) {
      const int32 before = layout->CountPresentations();
      InterfacePtr<IDocumentPresentation> presentation(layout->QueryNthPresentation(0));
      // The count has to fall on each pass. A close that reports success but leaves the
      // presentation there, or a null presentation, would otherwise keep this loop running for
      // ever, so quitting is given up instead.
      if (!ClosePresentation(presentation.get()) || layout->CountPresentations() >= before) return;
    }
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    // Without a panel manager the list is empty, so the body does not run with a null pointer.
    for (WidgetID panel : panels ? panels->GetRegisteredPanels() : std::vector<WidgetID>())
      if (panels->IsPanelWithWidgetIDShown(panel)) panels->HidePanelByWidgetID(panel);
    // What is left (windows of scripts and tests) closes too: nothing keeps the run going.
    const std::vector<InterfacePtr<IWindow>> open = WindowList::All();
    // The loop runs over its own list of counted pointers, so a Close that changes the window list
    // does not disturb it, and a window that went with an earlier one is skipped by IsOpen.
    for (const InterfacePtr<IWindow>& window : open)
      if (window && window->IsOpen()) window->Close();
  }

  static void TogglePanel(WidgetID panel) {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    if (!panels || panel == kInvalidWidgetID) return;
    if (panels->IsPanelWithWidgetIDShown(panel)) {
      panels->HidePanelByWidgetID(panel);
    } else if (panels->ShowPanelByWidgetID(panel)) {
      // Made active only once the manager reports that it was shown.
      panels->MakePanelActive(panel);
    }
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(ApplicationMenuComponent, kApplicationMenuComponentImpl);

}  // namespace layoria
