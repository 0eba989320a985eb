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
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/dialog/Dialog.h"

namespace {
// One list serves both the manager and the OpenDialogs functions; being a local static, it is
// built on first use.
std::vector<IDialog*>& List() {
  static std::vector<IDialog*> dialogs;
  return dialogs;
}

class DialogMgr final : public CZmUnknown<IDialogMgr> {
public:
  explicit DialogMgr(IZmUnknown* boss) : CZmUnknown<IDialogMgr>(boss) {}

  // Builds the panel from its resource, then a window of kDialogBoss around it, then joins the two
  // through Setup. The dialog is not opened and not yet in the list of open dialogs.
  IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) override {
    std::string error;
    InterfacePtr<IControlView> panel = ViewFactory::CreateView(spec.fPluginID, spec.fRsrcID, spec.fLocale, &error);
    if (!panel) {
      ZmAssertFail("CreateNewDialog: " + error);
      return nullptr;
    }
    ZmString title;
    // A panel without text data leaves the title empty.
    if (InterfacePtr<ITextControlData> text(panel, IID_ITEXTCONTROLDATA); text) title = text->GetString();
    InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(panel.get(), title, kDialogBoss));
    Dialog* dialog = Dialog::From(window.get());
    if (!dialog) {
      ZmAssertFail("CreateNewDialog: the dialog class cannot be made");
      return nullptr;
    }
    dialog->Setup(panel.get(), type, spec.fPluginID, spec.fRsrcID);
    // |window| gives up its reference when this method returns, so the caller gets one of its own
    // and must release it.
    dialog->AddRef();
    return dialog;
  }

  int32 GetOpenDialogCount() const override { return static_cast<int32>(List().size()); }
  // Index 0 is the front dialog; an index out of range gives null. The pointer carries no
  // reference for the caller, unlike that of CreateNewDialog.
  IDialog* GetNthOpenDialog(int32 index) const override {
    return index >= 0 && index < GetOpenDialogCount() ? List()[index] : nullptr;
  }
  IDialog* GetFrontModalDialog() const override {
    // The list runs front to back, so the first dialog that is not modeless is the frontmost modal
    // one, even with modeless ones before it.
    for (IDialog* dialog : List())
      if (dialog->GetDialogType() != IDialog::kModeless) return dialog;
    return nullptr;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogMgr, kDialogMgrImpl);

void OpenDialogs::Add(IDialog* dialog) {
  // Removing first keeps each dialog in the list once and brings one added again to the front:
  // adding C to A, B, C gives C, A, B.
  Remove(dialog);
  List().insert(List().begin(), dialog);
}

void OpenDialogs::Remove(IDialog* dialog) {
  auto& list = List();
  // The pointer is only compared, and one that is not in the list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), dialog), list.end());
}

const std::vector<IDialog*>& OpenDialogs::All() { return List(); }

// Null when there is no session or no application. Otherwise the pointer comes from QueryInterface
// with a reference that the caller must release, for instance by putting it in an InterfacePtr as
// RunFileDialog does.
IDialogMgr* DialogMgrUtils::QueryDialogMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  InterfacePtr<IApplication> application(session->QueryApplication());
  return application ? static_cast<IDialogMgr*>(application->QueryInterface(IID_IDIALOGMGR)) : nullptr;
}
