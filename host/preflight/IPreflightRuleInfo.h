// A rule of a profile: its ID, state (on or off) and, on the same boss, its
// rule data (IPreflightRuleData). The display name and the category come
// from the rule registry. Native rule bosses are instances of their own
// classes (PreflightIDs.h), so a plug-in may add interfaces (its rule UI).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightRuleData;

class IPreflightRuleInfo : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULEINFO };

  virtual PreflightRuleID GetRuleID() const = 0;
  // A translation key, such as "kMissingFontsRuleName".
  virtual ZmString GetDisplayName() const = 0;
  // A category key, such as "kTextRuleCategory".
  virtual ZmString GetCategory() const = 0;

  // kPreflightRuleOn (3) or kPreflightRuleOff (0); any other value is stored as off.
  virtual int32 GetRuleState() const = 0;
  virtual void SetRuleState(int32 state) = 0;
  bool IsOn() const { return GetRuleState() == kPreflightRuleOn; }

  // PreflightSeverity; error unless the profile says otherwise (any other
  // value is stored as error).
  virtual int32 GetSeverity() const = 0;
  virtual void SetSeverity(int32 severity) = 0;

  // The rule data of the same boss, with a new reference.
  virtual IPreflightRuleData* QueryRuleData() const = 0;

  // State, severity and data of |other| (a rule of the same ID).
  virtual void CopyRule(const IPreflightRuleInfo* other) = 0;
  virtual bool IsRuleEqual(const IPreflightRuleInfo* other) const = 0;

protected:
  ~IPreflightRuleInfo() override = default;
};
