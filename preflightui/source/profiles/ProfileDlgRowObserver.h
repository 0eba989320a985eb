// The base of the observers of the rules tree's rows: while attached, each
// follows the profiles dialog's change messages and, when it names one, a
// check box of its row for its tri-state changes. The dialog is found through
// the row's parents, so the row must be in the tree when it is attached.
#pragma once

#include "host/core/CObserver.h"
#include "host/ui/UIIDs.h"

class ProfileDlgRowObserver : public CObserver {
 public:
  // |checkBoxWID|: the row's box the observer follows, or kInvalidWidgetID.
  ProfileDlgRowObserver(IZmUnknown* boss, WidgetID checkBoxWID) : CObserver(boss), fCheckBoxWID(checkBoxWID) {}

  void AutoAttach() override;
  void AutoDetach() override;

 protected:
  ~ProfileDlgRowObserver() override = default;

 private:
  WidgetID fCheckBoxWID;
  ISubject* fSubject = nullptr;  // the dialog's, while attached (the row lives inside the dialog)
};
