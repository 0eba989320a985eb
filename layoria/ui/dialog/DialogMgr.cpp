// The application's dialog manager (kDialogMgrImpl on kApplicationBoss).
#include "layoria/ui/dialog/DialogMgr.h"

#include <algorithm>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/RunContext.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/dialog/Dialog.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(OpenDialogs, RunRank::kDialogs);

namespace {
const std::vector<IDialog*>& List() { return OpenDialogs::All(); }

class DialogMgr final : public CZmUnknown<IDialogMgr> {
public:
  explicit DialogMgr(IZmUnknown* boss) : CZmUnknown<IDialogMgr>(boss) {}

  // Builds the panel from its view resource first, then a window around it, and ties both together
  // in Setup. Null comes back, after a debug assertion, when either the view or the dialog cannot
  // be made.
  IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) override {
    std::string error;
    InterfacePtr<IControlView> panel = ViewFactory::CreateView(spec.fPluginID, spec.fRsrcID, spec.fLocale, &error);
    if (!panel) {
      ZmAssertFail("CreateNewDialog: " + error);
      return nullptr;
    }
    ZmString title;
    // The panel's own text, where it has one, becomes the window title; otherwise the title stays
    // empty.
    if (InterfacePtr<ITextControlData> text(panel, IID_ITEXTCONTROLDATA); text) title = text->GetString();
    InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(panel.get(), title, kDialogBoss));
    Dialog* dialog = Dialog::From(window.get());
    if (!dialog) {
      ZmAssertFail("CreateNewDialog: the dialog class cannot be made");
      return nullptr;
    }
    dialog->Setup(panel.get(), type, spec.fPluginID, spec.fRsrcID);
    // This reference belongs to the caller. The local window pointer gives up its own on return,
    // so the dialog needs one that outlasts it.
    dialog->AddRef();
    return dialog;
  }

  int32 GetOpenDialogCount() const override { return static_cast<int32>(List().size()); }
  IDialog* GetNthOpenDialog(int32 index) const override {
    // Index 0 is the front dialog; an index out of range gives null.
    return index >= 0 && index < GetOpenDialogCount() ? List()[index] : nullptr;
  }
  // The list runs front to back, so the first dialog that is not modeless is the frontmost modal
  // one.
  IDialog* GetFrontModalDialog() const override {
    for (IDialog* dialog : List())
      if (dialog->GetDialogType() != IDialog::kModeless) return dialog;
    return nullptr;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogMgr, kDialogMgrImpl);

void OpenDialogs::Add(IDialog* dialog) {
  OpenDialogs* open = RunContext::Find<OpenDialogs>();
  if (!open) {
    ZmAssertFail("OpenDialogs: no host runs");
    return;
  }
  // Taking the dialog out first keeps it in the list once and makes a second Add bring it to the
  // front: with A, B, C open, adding C gives C, A, B.
  std::erase(open->fDialogs, dialog);
  open->fDialogs.insert(open->fDialogs.begin(), dialog);
}

void OpenDialogs::Remove(IDialog* dialog) {
  if (OpenDialogs* open = RunContext::Find<OpenDialogs>()) std::erase(open->fDialogs, dialog);
}

const std::vector<IDialog*>& OpenDialogs::All() {
  // The result is a reference, so an empty list that lives on is needed for when no host runs.
  static const std::vector<IDialog*> kNone;
  const OpenDialogs* open = RunContext::Find<OpenDialogs>();
  return open ? open->fDialogs : kNone;
}

void OpenDialogs::RemoveOwner(PluginID owner) {
  // Closing takes a dialog out of the list: walk a copy.
  const std::vector<IDialog*> dialogs = fDialogs;
  for (IDialog* dialog : dialogs)
    if (dialog->GetRsrcPluginID() == owner && std::find(fDialogs.begin(), fDialogs.end(), dialog) != fDialogs.end())
      dialog->Close();
}

}  // namespace layoria

// Null without a session or an application. Otherwise the result carries a reference that the
// caller has to release, as RunFileDialog does by putting it into an InterfacePtr.
IDialogMgr* DialogMgrUtils::QueryDialogMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  InterfacePtr<IApplication> application(session->QueryApplication());
  return application ? static_cast<IDialogMgr*>(application->QueryInterface(IID_IDIALOGMGR)) : nullptr;
}
