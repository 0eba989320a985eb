// The observer of the rules tree's General data row: the description typed
// into its field becomes the edit profile's (the dialog is then dirty).
// The built-in profile's description cannot change: it is put back and the
// dialog offers a copy.
#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/UIIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "preflightui/source/profiles/RulesTreeRow.h"

class ProfileDlgGeneralPanelObserver : public CObserver {
 public:
  explicit ProfileDlgGeneralPanelObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override {
    AttachOrDetach(RulesTreeRow::FindWidget(this, kProfileDlgDescriptionWID), IID_ITEXTCONTROLDATA, true);
  }
  void AutoDetach() override {
    AttachOrDetach(RulesTreeRow::FindWidget(this, kProfileDlgDescriptionWID), IID_ITEXTCONTROLDATA, false);
  }

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override {
    if (protocol != IID_ITEXTCONTROLDATA || (change != kTextChangedMessage && change != kTextCommittedMessage)) return;
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    InterfacePtr<ITextControlData> field(subject, IID_ITEXTCONTROLDATA);
    InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
    InterfacePtr<IPreflightProfile> edit(dlg ? dlg->QueryEditProfile() : nullptr);
    if (!dlg || !field || !view || !edit) return;
    const WidgetID id = view->GetWidgetID();
    WideString none;
    if (dlg->SelectedIsDefaultProfile()) {
      ZmString kept = edit->GetDescription();
      kept.Translate();
      field->SetString(kept, true, false);
      if (IControlView* shown = RulesTreeRow::FindWidget(this, kInLineEditStaticTextWidgetID))
        if (InterfacePtr<ITextControlData> text(shown, IID_ITEXTCONTROLDATA); text) text->SetString(kept, true, false);
      dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
      return;
    }
    // The description field is the row's in-line field (or its editor).
    if (id == kProfileDlgDescriptionWID || id == kInLineEditEditingWidgetID) {
      edit->SetDescription(ZmString::Text(field->GetString()));
    } else {
      ZmAssert(id == kProfileDlgNameWidgetID,
               "ProfileDlgGeneralPanelObserver::Update, Unknown text widgetID update message received.");
    }
    dlg->BroadcastChange(kProfileDlgDescriptionChangedMsg, &none);
  }
};

CREATE_ZMINTERFACE(ProfileDlgGeneralPanelObserver, kProfileDlgGeneralPanelObserverImpl)
