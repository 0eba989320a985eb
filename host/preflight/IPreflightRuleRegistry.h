// Every rule the engine knows, in registry order, with its category, its
// display name and its default data.
#pragma once

#include <utility>
#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/UID.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightTypes.h"

class IDataBase;
class IPreflightRuleInfo;

class IPreflightRuleRegistry : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULEREGISTRY };

  virtual int32 GetRuleCount() const = 0;
  virtual void GetRuleIDs(std::vector<PreflightRuleID>& ruleIDs) const = 0;
  virtual bool IsRegistered(const PreflightRuleID& ruleID) const = 0;

  // Rule info by ID: a rule boss outside any database with the rule's
  // default data and default state (new reference), null for an unknown ID.
  virtual IPreflightRuleInfo* QueryRuleInfo(const PreflightRuleID& ruleID) const = 0;
  // Empty (and kInvalidClass) for an unknown ID.
  virtual ZmString GetRuleDisplayName(const PreflightRuleID& ruleID) const = 0;
  virtual ZmString GetRuleCategory(const PreflightRuleID& ruleID) const = 0;
  virtual ClassID GetRuleClass(const PreflightRuleID& ruleID) const = 0;
  virtual void GetRuleDefaultData(const PreflightRuleID& ruleID,
                                  std::vector<std::pair<WideString, ScriptData>>& data) const = 0;

  // Categories that hold at least one rule, in registry order (the five
  // built-in ones first, in their display order).
  virtual void GetCategories(std::vector<ZmString>& categories) const = 0;
  // The rules of |category|, in registry order.
  virtual void GetCategoryRuleIDs(const ZmString& category, std::vector<PreflightRuleID>& ruleIDs) const = 0;

  // Creates a rule boss of the rule's class in |db| with the default data
  // and |state|; kInvalidUID for an unknown ID or a null database.
  virtual UID CreateRule(const PreflightRuleID& ruleID, IDataBase* db, int32 state = kPreflightRuleOff) const = 0;

protected:
  ~IPreflightRuleRegistry() override = default;
};
