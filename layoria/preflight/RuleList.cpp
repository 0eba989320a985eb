/*
 * Manages an ordered list of rule UIDs and the life of the bosses behind them. A rule is reached
 * by instantiating its UID in the list's database, so lookups by ID open the rules one after
 * another until one matches. Adding a rule hands it to the list, and replacing, removing or
 * clearing deletes the boss from the database. Each edit calls PreDirty before it touches the list
 * and reports a profile change at the end.
 */
#include "layoria/preflight/RuleList.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(RuleList, kPreflightRuleListImpl);

namespace {
constexpr int32 kMaxStreamedRules = 4096;
}

// The list's own database wins; the remembered one serves only a list that has none.
IDataBase* RuleList::GetRuleDataBase() const {
  IDataBase* own = ::GetDataBase(this);
  return own ? own : fDataBase;
}

IPreflightRuleInfo* RuleList::QueryNthRule(int32 n) const {
  IDataBase* db = GetRuleDataBase();
  if (!db || n < 0 || n >= GetRuleCount()) return nullptr;
  return static_cast<IPreflightRuleInfo*>(db->Instantiate(fRules[static_cast<std::size_t>(n)], IID_IPREFLIGHTRULEINFO));
}

UID RuleList::GetNthRuleUID(int32 n) const {
  return n >= 0 && n < GetRuleCount() ? fRules[static_cast<std::size_t>(n)] : kInvalidUID;
}

int32 RuleList::FindRule(const PreflightRuleID& ruleID) const {
  for (int32 n = 0; n < GetRuleCount(); ++n) {
    InterfacePtr<IPreflightRuleInfo> rule(QueryNthRule(n));
    if (rule && rule->GetRuleID() == ruleID) return n;
  }
  return -1;
}

IPreflightRuleInfo* RuleList::QueryRule(const PreflightRuleID& ruleID) const {
  const int32 n = FindRule(ruleID);
  return n >= 0 ? QueryNthRule(n) : nullptr;
}

bool RuleList::AddRule(const UIDRef& rule) {
  IDataBase* db = GetRuleDataBase();
  // A list without a database adopts that of its first rule. From then on it takes rules from that
  // database only, even after ClearRules.
  if (!db && !::GetDataBase(this)) db = rule.GetDataBase();
  if (!rule.ExistsInDB() || rule.GetDataBase() != db) {
    ZmAssertFail("RuleList::AddRule: the rule is not in the list's database");
    return false;
  }
  InterfacePtr<IPreflightRuleInfo> info(static_cast<IPreflightRuleInfo*>(rule.Instantiate(IID_IPREFLIGHTRULEINFO)));
  if (!info) {
    ZmAssertFail("RuleList::AddRule: the boss is not a rule");
    return false;
  }
  PreDirty();
  // Must come before FindRule, which opens the rules through this database.
  fDataBase = db;
  const int32 existing = FindRule(info->GetRuleID());
  // One entry per rule ID: a second rule with the same ID takes over the position of the first,
  // whose boss is deleted.
  if (existing >= 0) {
    const UID old = fRules[static_cast<std::size_t>(existing)];
    fRules[static_cast<std::size_t>(existing)] = rule.GetUID();
    // Adding the very same UID again must not delete the boss the list still holds.
    if (old != rule.GetUID()) db->DeleteUID(old);
  } else {
    fRules.push_back(rule.GetUID());
  }
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
  return true;
}

void RuleList::RemoveRule(int32 n) {
  if (n < 0 || n >= GetRuleCount()) return;
  PreDirty();
  // Read before the erase, since the UID is still needed to delete the boss.
  const UID uid = fRules[static_cast<std::size_t>(n)];
  fRules.erase(fRules.begin() + n);
  if (IDataBase* db = GetRuleDataBase(); db && db->IsValidUID(uid)) db->DeleteUID(uid);
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

void RuleList::ClearRules() {
  if (fRules.empty()) return;
  PreDirty();
  IDataBase* db = GetRuleDataBase();
  for (UID uid : fRules)
    if (db && db->IsValidUID(uid)) db->DeleteUID(uid);
  fRules.clear();
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

bool RuleList::IsEqual(const IPreflightRuleList* other) const {
  // Equal counts come first, then rules are matched by ID, so lists in a different order can be
  // equal.
  if (!other || other->GetRuleCount() != GetRuleCount()) return false;
  for (int32 n = 0; n < GetRuleCount(); ++n) {
    InterfacePtr<IPreflightRuleInfo> mine(QueryNthRule(n));
    // A rule that cannot be opened makes the lists unequal.
    if (!mine) return false;
    InterfacePtr<IPreflightRuleInfo> theirs(other->QueryRule(mine->GetRuleID()));
    if (!theirs || !mine->IsRuleEqual(theirs.get())) return false;
  }
  return true;
}

void RuleList::ReadWrite(IZmStream* stream, ImplementationID) {
  int32 count = GetRuleCount();
  // Only the count and UIDs go into this stream; state and values are streamed by the rule's own
  // implementations.
  stream->XferInt32(count);
  if (stream->IsReading()) {
    fRules.clear();
    // A count outside 0 to 4096 sets the format error and leaves the list empty.
    if (count < 0 || count > kMaxStreamedRules) {
      stream->SetError(kFormatError);
      return;
    }
    for (int32 i = 0; i < count && !stream->HasError(); ++i) {
      uint32 uid = 0;
      stream->XferUInt32(uid);
      fRules.push_back(uid);
    }
  } else {
    for (UID uid : fRules) {
      uint32 value = uid;
      stream->XferUInt32(value);
    }
  }
}

}  // namespace layoria::preflight
