/*
 * Reads named print settings by type, giving the caller's fallback both when the name is absent
 * and when its value has another type.
 */
#include "layoria/doc/model/PrintSettings.h"

namespace layoria::doc {

std::string PrintSettings::Text(const std::string& name, const std::string& fallback) const {
  const PrintValue* v = Find(name);
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return fallback;
}

double PrintSettings::Number(const std::string& name, double fallback) const {
  const PrintValue* v = Find(name);
  // Nothing is converted: a setting stored as the text "2" yields the fallback.
  if (const auto* d = v ? std::get_if<double>(v) : nullptr) return *d;
  return fallback;
}

bool PrintSettings::Flag(const std::string& name, bool fallback) const {
  const PrintValue* v = Find(name);
  if (const auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
  return fallback;
}

}  // namespace layoria::doc
