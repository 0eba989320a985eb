// The observer of every parameter row: it follows the row's widgets (the
// row's handler attaches it) and hands their changes to the handler, except
// while the built-in profile is shown, which cannot be edited: then the
// widget shows the stored value again and the dialog is told.
#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/UIIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

namespace {
// A change that would store a value (not a text while it is being typed).
bool ChangesValue(ChangeID change, ProtocolID protocol) {
  if (protocol == IID_ITRISTATECONTROLDATA) return true;
  if (protocol == IID_ITEXTCONTROLDATA) return change == kTextCommittedMessage;
  return protocol == IID_ISTRINGLISTCONTROLDATA && change == kListSelectionChangedMessage;
}
}  // namespace

class ProfileDlgRuleGenericWidgetObserver : public CObserver {
 public:
  explicit ProfileDlgRuleGenericWidgetObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override {
    if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(this))
      handler->AttachDetach(true);
  }
  void AutoDetach() override {
    if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(this))
      handler->AttachDetach(false);
  }

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(this);
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    ZmAssert(dlg != nullptr, "iDlgUtils");
    if (!handler || !dlg) return;
    if (!dlg->SelectedIsDefaultProfile()) {
      handler->HandleWidgetChange(change, subject, protocol, data);
      return;
    }
    // Only the row's own value is put back (a group also follows its
    // edges, whose own rows answer for them).
    InterfacePtr<IControlView> widget(subject, IID_ICONTROLVIEW);
    const bool own =
        protocol == IID_ITRISTATECONTROLDATA || (widget && widget->GetWidgetID() == handler->GetDataKeyWidgetID());
    if (!own || !ChangesValue(change, protocol)) return;
    ScriptData stored;
    handler->GetData(stored);
    handler->SetDataToWidget(stored, false);
    WideString none;
    dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
  }
};

CREATE_ZMINTERFACE(ProfileDlgRuleGenericWidgetObserver, kProfileDlgRuleGenericWidgetObserverImpl);
