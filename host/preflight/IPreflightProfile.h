// A preflight profile: name, description and (on the same boss) its rule
// list. Names and descriptions are stored as typed; the built-in profile's
// are stored as the keys "kDefaultProfileName" and "kDefaultProfileDescription".
// Changes are announced on the subject of the list that holds the profile
// (protocol IID_IPREFLIGHTPROFILE, kPreflightProfileChangedMsg).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"

class IPreflightRuleList;

class IPreflightProfile : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTPROFILE };

  virtual ZmString GetName() const = 0;
  virtual void SetName(const ZmString& name) = 0;
  virtual ZmString GetDescription() const = 0;
  virtual void SetDescription(const ZmString& description) = 0;

  // The rule list of the same boss, with a new reference.
  virtual IPreflightRuleList* QueryRuleList() const = 0;

  // True for the built-in profile (its stored name is the key "kDefaultProfileName").
  bool IsBuiltIn() const { return GetName() == WideString("kDefaultProfileName"); }

protected:
  ~IPreflightProfile() override = default;
};
