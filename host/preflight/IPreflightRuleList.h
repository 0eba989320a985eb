// The rules of a profile (on the profile's boss), as UIDs of rule bosses in
// one database. The list owns its rules: removing a rule deletes its boss.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/UIDList.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightRuleInfo;

class IPreflightRuleList : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULELIST };

  virtual int32 GetRuleCount() const = 0;
  // With a new reference; null out of range.
  virtual IPreflightRuleInfo* QueryNthRule(int32 n) const = 0;
  virtual UID GetNthRuleUID(int32 n) const = 0;
  // The index of the rule with |ruleID|, -1 when absent.
  virtual int32 FindRule(const PreflightRuleID& ruleID) const = 0;
  virtual IPreflightRuleInfo* QueryRule(const PreflightRuleID& ruleID) const = 0;

  // The database that holds the rules (the boss's own, or the database of
  // the first rule added to a list outside any database).
  virtual IDataBase* GetRuleDataBase() const = 0;

  // Adds a rule boss (made by IPreflightRuleRegistry::CreateRule in the
  // list's database); a second rule with the same ID replaces the first.
  virtual bool AddRule(const UIDRef& rule) = 0;
  // Removes the rule at |n| and deletes its boss.
  virtual void RemoveRule(int32 n) = 0;
  // Removes and deletes every rule.
  virtual void ClearRules() = 0;

  // The same rules (by ID) with equal states and data; order does not count.
  virtual bool IsEqual(const IPreflightRuleList* other) const = 0;

protected:
  ~IPreflightRuleList() override = default;
};
