/*
 * Holds one rule's state and severity and looks up its name and category by ID in the native rule
 * catalog. The setters normalize, stop if nothing changes, and otherwise call PreDirty, assign and
 * report a profile change, in that order. InitRule and ReadWrite set the fields without that
 * report. The rule's data sits in a separate interface on the same boss, which copying and
 * comparing must also cover.
 */
#include "layoria/preflight/RuleInfo.h"

#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(RuleInfo, kPreflightRuleInfoImpl);

namespace {
// Anything but the on value counts as off.
int32 Normalized(int32 state) { return state == kPreflightRuleOn ? kPreflightRuleOn : kPreflightRuleOff; }
int32 NormalizedSeverity(int32 severity) {
  // An unknown severity becomes an error, the strictest reading.
  return severity == kPreflightSeverityWarning || severity == kPreflightSeverityInfo ? severity : kPreflightSeverityError;
}
}  // namespace

ZmString RuleInfo::GetDisplayName() const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(fRuleID);
  // A rule missing from the catalog shows its bare ID, kept from translation.
  return rule ? ZmString(rule->fDisplayName) : ZmString(fRuleID, ZmString::kNoTranslate);
}

ZmString RuleInfo::GetCategory() const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(fRuleID);
  return rule ? ZmString(rule->fCategory) : ZmString();
}

void RuleInfo::SetRuleState(int32 state) {
  state = Normalized(state);
  if (state == fState) return;
  PreDirty();
  fState = state;
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

void RuleInfo::SetSeverity(int32 severity) {
  severity = NormalizedSeverity(severity);
  if (severity == fSeverity) return;
  PreDirty();
  fSeverity = severity;
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

IPreflightRuleData* RuleInfo::QueryRuleData() const {
  return static_cast<IPreflightRuleData*>(QueryInterface(IID_IPREFLIGHTRULEDATA));
}

// The rule ID is not copied, so the caller must pair rules of the same kind. State and severity go
// through the setters, so equal values cause no change report.
void RuleInfo::CopyRule(const IPreflightRuleInfo* other) {
  if (!other || other == this) return;
  SetRuleState(other->GetRuleState());
  SetSeverity(other->GetSeverity());
  InterfacePtr<IPreflightRuleData> mine(QueryRuleData());
  InterfacePtr<IPreflightRuleData> theirs(other->QueryRuleData());
  if (mine && theirs) mine->CopyData(theirs.get());
}

bool RuleInfo::IsRuleEqual(const IPreflightRuleInfo* other) const {
  if (!other || other->GetRuleID() != fRuleID || other->GetRuleState() != fState || other->GetSeverity() != fSeverity)
    return false;
  InterfacePtr<IPreflightRuleData> mine(QueryRuleData());
  InterfacePtr<IPreflightRuleData> theirs(other->QueryRuleData());
  // Two rules without data are equal; one with and one without are not.
  if (!mine || !theirs) return !mine && !theirs;
  return mine->IsDataEqual(theirs.get());
}

void RuleInfo::InitRule(const PreflightRuleID& ruleID, int32 state) {
  fRuleID = ruleID;
  // The severity keeps its default, error.
  fState = Normalized(state);
}

// The order of these calls is the stored layout, for reading and writing alike. Values read are
// normalized, so an odd stored number cannot get past here.
void RuleInfo::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferWideString(fRuleID);
  stream->XferInt32(fState);
  stream->XferInt32(fSeverity);
  if (stream->IsReading()) {
    fState = Normalized(fState);
    fSeverity = NormalizedSeverity(fSeverity);
  }
}

}  // namespace layoria::preflight
