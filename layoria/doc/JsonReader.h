// A view of one JSON value of a document, with typed reads that fail with a
// DocumentFileError naming the file and the value's JSON path. For objects it
// remembers which members were read, so that unknown (misspelt) members are
// refused. Reading builds no strings: the path is worked out (from the
// tree's root) only when something fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/doc/JsonTree.h"
#include "layoria/doc/model/ModelNames.h"

namespace layoria::doc {

class JsonReader {
 public:
  // The root of |tree|; |tree| and |file| outlive every reader made from it.
  JsonReader(const JsonTree& tree, const std::string& file);

  JsonTree::Type Type() const { return fTree->TypeOf(fNode); }
  bool IsString() const { return Type() == JsonTree::Type::String; }
  bool IsNull() const { return Type() == JsonTree::Type::Null; }
  // A number without a fraction or exponent that fits 64 bits.
  bool IsInteger() const { return Type() == JsonTree::Type::Integer || Type() == JsonTree::Type::Unsigned; }
  // Such an integer as a signed 64-bit number (those above its range wrap).
  std::int64_t IntegerValue() const {
    return Type() == JsonTree::Type::Unsigned ? static_cast<std::int64_t>(fTree->UnsignedOf(fNode)) : fTree->IntegerOf(fNode);
  }
  // The value as nlohmann holds it (for values kept as they are).
  nlohmann::json Json() const { return fTree->ToJson(fNode); }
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
    if (!IsString()) Fail("expected one of " + AllowedNames<E>());
    auto value = ValueOf<E>(fTree->StringOf(fNode));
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
  // Every member, by key in byte order, each marked read.
  std::vector<std::pair<std::string_view, JsonReader>> Members();
  // Fails at the first member (by key in byte order) that was never asked for.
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
  JsonReader(JsonTree::Index node, const JsonReader& parent) : fTree(parent.fTree), fNode(node), fFile(parent.fFile) {}
  [[noreturn]] void FailRange(const char* expected, std::int64_t min, std::int64_t max, const std::string& actual) const;
  // The member at |position| of this object was asked for.
  void MarkRead(std::size_t position);

  const JsonTree* fTree;
  JsonTree::Index fNode;
  const std::string* fFile;
  // The members asked for that are there, by position: the first 64 in a
  // mask, any others listed.
  std::uint64_t fReadMask = 0;
  std::vector<std::uint32_t> fReadBeyond;
  JsonTree::Index fLastFound = JsonTree::kNone;
};

}  // namespace layoria::doc
