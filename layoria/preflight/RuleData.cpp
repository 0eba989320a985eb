/*
 * Keeps a rule's named values in a small ordered list and searches it from the front. Edits
 * through SetData, RemoveData and CopyData first check whether anything would change, then call
 * PreDirty, then alter the values, then report a profile change. SetValues and reading from a
 * stream skip those steps, as they fill in a rule instead of editing it.
 */
#include "layoria/preflight/RuleData.h"

#include <algorithm>

#include "host/core/IZmStream.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(RuleData, kPreflightRuleDataImpl);

namespace {
// More values than any rule has; a stream that claims more is damaged.
constexpr int32 kMaxStreamedValues = 4096;
}  // namespace

const ScriptData* RuleData::Find(const WideString& key) const {
  for (const auto& [k, v] : fValues)
    if (k == key) return &v;
  return nullptr;
}

void RuleData::GetDataKeys(std::vector<WideString>& keys) const {
  keys.clear();
  for (const auto& entry : fValues) keys.push_back(entry.first);
}

ScriptDataType RuleData::GetDataType(const WideString& key) const {
  const ScriptData* value = Find(key);
  return value ? value->GetType() : ScriptData::s_empty;
}

// A missing key gives the default; exists, which may be null, tells that apart from a stored value
// equal to the default.
ScriptData RuleData::GetData(const WideString& key, const ScriptData& defaultValue, bool* exists) const {
  const ScriptData* value = Find(key);
  if (exists) *exists = value != nullptr;
  return value ? *value : defaultValue;
}

void RuleData::SetData(const WideString& key, const ScriptData& value) {
  // Setting an empty value means removing the key, so SetData never stores one.
  if (value.IsEmpty()) {
    RemoveData(key);
    return;
  }
  const ScriptData* old = Find(key);
  // An equal value returns before PreDirty, so writing the same data again neither dirties the
  // rule nor reports a change.
  if (old && *old == value) return;
  PreDirty();
  auto it = std::find_if(fValues.begin(), fValues.end(), [&](const auto& e) { return e.first == key; });
  if (it != fValues.end())
    it->second = value;
  else
    fValues.emplace_back(key, value);
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

void RuleData::RemoveData(const WideString& key) {
  auto it = std::find_if(fValues.begin(), fValues.end(), [&](const auto& e) { return e.first == key; });
  if (it == fValues.end()) return;
  PreDirty();
  fValues.erase(it);
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

void RuleData::CopyData(const IPreflightRuleData* other) {
  if (!other || other == this) return;
  RuleValues values;
  std::vector<WideString> keys;
  other->GetDataKeys(keys);
  for (const WideString& key : keys) values.emplace_back(key, other->GetData(key, ScriptData()));
  // This comparison includes the order of the keys, unlike IsDataEqual: the same pairs in another
  // order are still copied.
  if (values == fValues) return;
  PreDirty();
  fValues = std::move(values);
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

bool RuleData::IsDataEqual(const IPreflightRuleData* other) const {
  if (!other || other->GetDataCount() != GetDataCount()) return false;
  // With equal counts, finding each key on the other side is enough, whatever the order there.
  for (const auto& [key, value] : fValues) {
    bool exists = false;
    // The exists test is needed because a missing key comes back as an empty value, which would
    // equal an empty one held here.
    if (other->GetData(key, ScriptData(), &exists) != value || !exists) return false;
  }
  return true;
}

void RuleData::SetValues(RuleValues values) { fValues = std::move(values); }

void RuleData::ReadWrite(IZmStream* stream, ImplementationID) {
  int32 count = static_cast<int32>(fValues.size());
  stream->XferInt32(count);
  if (stream->IsReading()) {
    fValues.clear();
    // Checked before the loop so that a damaged count cannot drive it; the rule is then left with
    // no values.
    if (count < 0 || count > kMaxStreamedValues) {
      stream->SetError(kFormatError);
      return;
    }
    for (int32 i = 0; i < count && !stream->HasError(); ++i) {
      WideString key;
      ScriptData value;
      stream->XferWideString(key);
      value.ReadWrite(stream);
      fValues.emplace_back(std::move(key), std::move(value));
    }
  } else {
    for (auto& [key, value] : fValues) {
      WideString k = key;
      stream->XferWideString(k);
      value.ReadWrite(stream);
    }
  }
}

}  // namespace layoria::preflight
