// A view of one JSON value at a known path, with typed reads that fail with
// a DocumentFileError naming the file and that path. For objects it remembers
// which members were read, so that unknown (misspelt) members are refused.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/doc/model/ModelNames.h"

namespace layoria::doc {

class JsonReader {
 public:
  JsonReader(const nlohmann::json& value, std::string path, const std::string& file);

  const nlohmann::json& Value() const { return *fValue; }
  const std::string& Path() const { return fPath; }
  const std::string& File() const { return *fFile; }
  [[noreturn]] void Fail(const std::string& reason) const;

  // Scalars.
  std::string String() const;
  std::string NonEmptyString() const;
  bool Bool() const;
  double Number() const;
  double Number(double min, double max) const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  std::vector<double> Numbers(std::size_t count) const;
  template <class E>
  E Enum() const {
    if (!fValue->is_string()) Fail("expected one of " + AllowedNames<E>());
    auto value = ValueOf<E>(fValue->get_ref<const std::string&>());
    if (!value) Fail("expected one of " + AllowedNames<E>());
    return *value;
  }

  // Arrays.
  std::size_t Size() const;
  JsonReader At(std::size_t index) const;

  // Objects.
  void ExpectObject() const;
  bool Has(std::string_view key);
  JsonReader Member(std::string_view key);
  std::optional<JsonReader> Optional(std::string_view key);
  // Fails at the first member that was never asked for.
  void RejectUnknownMembers() const;

  std::string String(std::string_view key, const std::string& fallback);
  bool Bool(std::string_view key, bool fallback);
  double Number(std::string_view key, double min, double max, double fallback);
  template <class E>
  E Enum(std::string_view key, E fallback) {
    auto member = Optional(key);
    return member ? member->Enum<E>() : fallback;
  }

 private:
  std::string MemberPath(std::string_view key) const;

  const nlohmann::json* fValue;
  std::string fPath;
  const std::string* fFile;
  std::set<std::string, std::less<>> fRead;
};

}  // namespace layoria::doc
