/*
 * Interns texts and detail lists in two hash sets, one block per distinct value. Share looks a
 * value up in its raw form and builds a block only on a miss; ShareTexts passes a record's fields
 * through it. Nothing leaves the sets until Prune is called, so they grow with each new distinct
 * value.
 */
#include "layoria/preflight/SharedTextPool.h"

#include <utility>

namespace layoria::preflight {
namespace {

std::size_t Mix(std::size_t seed, std::size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

}  // namespace

std::size_t SharedTextPool::TextHash::operator()(const ZmString& text) const noexcept {
  // The two flags make a number from 0 to 3. The key is left out of the hash, so texts that differ
  // only in key collide and Same tells them apart.
  return Mix(std::hash<WideString>()(text), (text.IsTranslatable() ? 1u : 0u) | (text.HasTranslated() ? 2u : 0u));
}

bool SharedTextPool::TextEqual::Same(const ZmString& a, const ZmString& b) {
  // Testing a's translated flag alone is enough, as the flags have already compared equal.
  return a == b && a.IsTranslatable() == b.IsTranslatable() && a.HasTranslated() == b.HasTranslated() &&
         (!a.HasTranslated() || a.GetKey() == b.GetKey());
}

std::size_t SharedTextPool::DetailsHash::operator()(const std::vector<PreflightDetail>& details) const noexcept {
  std::size_t seed = details.size();
  // Mixing depends on order, as DetailsEqual does.
  for (const PreflightDetail& detail : details) seed = Mix(Mix(seed, TextHash()(detail.fLabel)), TextHash()(detail.fValue));
  return seed;
}

bool SharedTextPool::DetailsEqual::Same(const std::vector<PreflightDetail>& a, const std::vector<PreflightDetail>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!TextEqual::Same(a[i].fLabel, b[i].fLabel) || !TextEqual::Same(a[i].fValue, b[i].fValue)) return false;
  return true;
}

namespace {

// The set's value equal to |value|, added when there is none.
template <class Shared, class Set, class Value>
Shared Pooled(Set& set, Value&& value) {
  // On a hit the value is not moved from.
  auto found = set.find(value);
  if (found != set.end()) return *found;
  return *set.insert(Shared::Make(std::forward<Value>(value))).first;
}

// The default empty text needs no block.
bool IsNone(const ZmString& text) { return text.empty() && text.IsKey(); }

}  // namespace

PreflightText SharedTextPool::Share(const ZmString& text) {
  return IsNone(text) ? PreflightText() : Pooled<PreflightText>(fTexts, text);
}

PreflightText SharedTextPool::Share(ZmString&& text) {
  return IsNone(text) ? PreflightText() : Pooled<PreflightText>(fTexts, std::move(text));
}

PreflightDetails SharedTextPool::Share(std::vector<PreflightDetail>&& details) {
  return details.empty() ? PreflightDetails() : Pooled<PreflightDetails>(fDetails, std::move(details));
}

PreflightDetails SharedTextPool::Share(const std::vector<PreflightDetail>& details) {
  return details.empty() ? PreflightDetails() : Pooled<PreflightDetails>(fDetails, details);
}

void SharedTextPool::ShareTexts(PreflightResultRecord& record) {
  record.ShareName(Share(record.GetName()));
  record.ShareDescription(Share(record.GetDescription()));
  // Tested before wrapping, since Share treats an empty text as none only if it is also a key.
  if (record.GetPageText().empty()) record.SharePageText(PreflightText());
  else record.SharePageText(Share(ZmString(record.GetPageText(), ZmString::kNoTranslate)));
  if (!record.GetDetails().empty()) record.ShareDetails(Share(record.GetDetails()));
}

void SharedTextPool::Prune() {
  // The set's own handle counts as one; a text with one outside holder counts 2 and stays.
  std::erase_if(fTexts, [](const PreflightText& text) { return text.GetUseCount() == 1; });
  std::erase_if(fDetails, [](const PreflightDetails& details) { return details.GetUseCount() == 1; });
}

}  // namespace layoria::preflight
