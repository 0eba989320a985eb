// The check of the profile name box (in the profiles dialog and in the
// dialog that names a copy of the basic profile): a name must not be
// blank, must not look like the built-in profile's ("[...]"), must not be
// the built-in profile's and must not be another application profile's.
#pragma once

#include "host/ui/CTextDataValidation.h"

class IPreflightDlgProfileManager;

class ProfileDlgNameEBValidation : public CTextDataValidation {
 public:
  enum Result : int32 { kValid = 0, kNameTaken = 1, kNameBlank = 2, kNameInvalid = 3, kNameReserved = 4 };

  explicit ProfileDlgNameEBValidation(IZmUnknown* boss) : CTextDataValidation(boss) {}

  bool ValidateText(const WideString& text) override;
  ZmString GetErrorString() const override;

  Result GetLastResult() const { return fResult; }
  // The form alone: a leading "[", a trailing "]" or nothing but white space.
  static bool IsInvalidForm(const WideString& name);

 private:
  Result Check(const WideString& name) const;
  // The working set: the profiles dialog's, else the one the enclosing
  // dialog was handed (the duplicate dialog).
  IPreflightDlgProfileManager* QueryManager() const;

  Result fResult = kValid;
};
