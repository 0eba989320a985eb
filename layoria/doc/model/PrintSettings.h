// Print settings of a document or a book: named values. The package engine
// summarises them; docs/file-formats.md lists the names Layoria uses.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::doc {

using PrintValue = std::variant<bool, double, std::string>;

struct LAYORIA_API PrintSettings {
  std::map<std::string, PrintValue> values;
  bool operator==(const PrintSettings&) const = default;

  const PrintValue* Find(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
  std::string Text(const std::string& name, const std::string& fallback = "") const;
  double Number(const std::string& name, double fallback = 0) const;
  bool Flag(const std::string& name, bool fallback = false) const;
};

}  // namespace layoria::doc
