#include "preflightui/source/profiles/ProfileDlgRowObserver.h"

#include "host/ui/IControlView.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/RulesTreeRow.h"

void ProfileDlgRowObserver::AutoAttach() {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  InterfacePtr<ISubject> subject(dlg ? dlg->QuerySubject() : nullptr);
  if (subject && AttachTo(subject.get(), IID_IPROFILEDLGUTILS)) fSubject = subject.get();
  if (fCheckBoxWID != kInvalidWidgetID)
    AttachTo(RulesTreeRow::FindWidget(this, fCheckBoxWID), IID_ITRISTATECONTROLDATA);
}

void ProfileDlgRowObserver::AutoDetach() {
  if (fCheckBoxWID != kInvalidWidgetID)
    DetachFrom(RulesTreeRow::FindWidget(this, fCheckBoxWID), IID_ITRISTATECONTROLDATA);
  if (fSubject) DetachFrom(fSubject, IID_IPROFILEDLGUTILS);
  fSubject = nullptr;
}
