// A view of one JSON value of a document, with typed reads that fail with a
// DocumentFileError naming the file and the value's JSON path. For objects it
// remembers which members were read, so that unknown (misspelt) members are
// refused. Reading builds no strings: the path is worked out (from the root
// the first reader was given) only when something fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/doc/model/ModelNames.h"

namespace layoria::doc {

class JsonReader {
 public:
  // |path|: the JSON path of |value| itself (empty for a document's root).
  JsonReader(const nlohmann::json& value, std::string path, const std::string& file);

  const nlohmann::json& Value() const { return *fValue; }
  std::string Path() const;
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
  JsonReader(const nlohmann::json& value, const JsonReader& parent)
      : fValue(&value), fRoot(parent.fRoot), fRootPath(parent.fRootPath), fFile(parent.fFile) {}
  [[noreturn]] void FailRange(const char* expected, std::int64_t min, std::int64_t max, const std::string& actual) const;

  const nlohmann::json* fValue;
  const nlohmann::json* fRoot;  // the value the first reader was given
  std::string fRootPath;        // and its path (empty for a document's root)
  const std::string* fFile;
  std::vector<const nlohmann::json*> fRead;  // the members asked for that are there
};

}  // namespace layoria::doc
