/*
 * Turns the nodes of a parsed JsonTree into checked C++ values and throws a DocumentFileError with
 * the JSON path when one does not fit. A reader is a node index with borrowed pointers to the tree
 * and the file label; Member, Optional, Members and At make further readers for the values inside.
 * Lookups by key go through Has, which records the member's position in that reader, and
 * RejectUnknownMembers later compares these records with the members there are. So an object is
 * read through one reader, with the check for unknown members last.
 */
#include "layoria/doc/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {
namespace {
// For messages: the stream's default of six significant digits prints 1234567 as 1.23457e+06.
std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

bool IsNumber(JsonTree::Type type) {
  return type == JsonTree::Type::Integer || type == JsonTree::Type::Unsigned || type == JsonTree::Type::Float;
}
}  // namespace

// Node 0 is the root, since the parser and FromJson both add the outermost value before anything
// inside it.
JsonReader::JsonReader(const JsonTree& tree, const std::string& file) : fTree(&tree), fNode(0), fFile(&file) {}

std::string JsonReader::Path() const { return fTree->PathOf(fNode); }

void JsonReader::Fail(const std::string& reason) const {
  throw DocumentFileError(DocumentFileError::Kind::Content, *fFile, Path(), reason);
}

void JsonReader::FailRange(const char* expected, std::int64_t min, std::int64_t max, const std::string& actual) const {
  std::string reason = std::string(expected) + " from " + std::to_string(min) + " to " + std::to_string(max);
  if (!actual.empty()) reason += ", not " + actual;
  Fail(reason);
}

std::string JsonReader::String() const {
  if (!IsString()) Fail("expected a string");
  return std::string(fTree->StringOf(fNode));
}

std::string JsonReader::NonEmptyString() const {
  std::string s = String();
  if (s.empty()) Fail("expected a non-empty string");
  return s;
}

bool JsonReader::Bool() const {
  if (Type() != JsonTree::Type::Boolean) Fail("expected true or false");
  return fTree->BooleanOf(fNode);
}

double JsonReader::Number() const {
  if (!IsNumber(Type())) Fail("expected a number");
  return fTree->NumberOf(fNode);
}

double JsonReader::Number(double min, double max) const {
  if (!IsNumber(Type())) Fail("expected a number from " + Text(min) + " to " + Text(max));
  double v = fTree->NumberOf(fNode);
  if (!(v >= min && v <= max)) Fail("expected a number from " + Text(min) + " to " + Text(max) + ", not " + Text(v));
  return v;
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  static constexpr const char* kExpected = "expected an integer";
  if (Type() == JsonTree::Type::Unsigned) {
    auto v = fTree->UnsignedOf(fNode);
    // For a max of zero or more, the order matters: the first test bounds v, so the cast cannot
    // turn a value of 2^63 or above negative.
    if (v > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(v) < min)
      FailRange(kExpected, min, max, std::to_string(v));
    return static_cast<std::int64_t>(v);
  }
  // A whole number written as 3.0 or 1e2 is a Float in the tree and is refused here.
  if (Type() != JsonTree::Type::Integer) FailRange(kExpected, min, max, "");
  auto v = fTree->IntegerOf(fNode);
  if (v < min || v > max) FailRange(kExpected, min, max, std::to_string(v));
  return v;
}

std::vector<double> JsonReader::Numbers(std::size_t count) const {
  auto fail = [&] { Fail("expected " + std::to_string(count) + " numbers"); };
  if (Type() != JsonTree::Type::Array || fTree->CountOf(fNode) != count) fail();
  std::vector<double> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const JsonTree::Index element = fTree->ChildOf(fNode, i);
    if (!IsNumber(fTree->TypeOf(element))) fail();
    out.push_back(fTree->NumberOf(element));
  }
  return out;
}

std::size_t JsonReader::Size() const {
  if (Type() != JsonTree::Type::Array) Fail("expected an array");
  return fTree->CountOf(fNode);
}

// Checks neither type nor index itself; Size() confirms the array and gives the bound.
JsonReader JsonReader::At(std::size_t index) const { return JsonReader(fTree->ChildOf(fNode, index), *this); }

void JsonReader::ExpectObject() const {
  if (Type() != JsonTree::Type::Object) Fail("expected an object");
}

void JsonReader::MarkRead(std::size_t position) {
  // Positions 0 to 63 set a bit, 64 and up are listed. Asking twice for a key may list it twice,
  // which the later search tolerates.
  if (position < 64) fReadMask |= std::uint64_t{1} << position;
  else fReadBeyond.push_back(static_cast<std::uint32_t>(position));
}


// A member that is there counts as read even if the caller only tests for it. fLastFound then
// serves Member and Optional, which use it before another lookup replaces it.
bool JsonReader::Has(std::string_view key) {
  ExpectObject();
  const std::size_t count = fTree->CountOf(fNode);
  for (std::size_t i = 0; i < count; ++i) {
    const JsonTree::Index member = fTree->ChildOf(fNode, i);
    if (fTree->KeyOf(member) != key) continue;
    MarkRead(i);
    fLastFound = member;
    return true;
  }
  return false;
}

JsonReader JsonReader::Member(std::string_view key) {
  if (!Has(key)) Fail("missing member \"" + std::string(key) + "\"");
  return JsonReader(fLastFound, *this);
}

// A member whose value is null is present: the result is a reader on that null, not nullopt.
std::optional<JsonReader> JsonReader::Optional(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  return JsonReader(fLastFound, *this);
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() {
  ExpectObject();
  const std::size_t count = fTree->CountOf(fNode);
  std::vector<std::pair<std::string_view, JsonReader>> members;
  members.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const JsonTree::Index member = fTree->ChildOf(fNode, i);
    MarkRead(i);
    members.emplace_back(fTree->KeyOf(member), JsonReader(member, *this));
  }
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return members;
}

void JsonReader::RejectUnknownMembers() const {
  ExpectObject();
  const std::size_t count = fTree->CountOf(fNode);
  // A sorted copy, because binary_search needs order and this method is const.
  std::vector<std::uint32_t> beyond = fReadBeyond;
  std::sort(beyond.begin(), beyond.end());
  auto wasRead = [&](std::size_t i) {
    return i < 64 ? ((fReadMask >> i) & 1) != 0 : std::binary_search(beyond.begin(), beyond.end(), i);
  };
  JsonTree::Index first = JsonTree::kNone;
  for (std::size_t i = 0; i < count; ++i) {
    if (wasRead(i)) continue;
    const JsonTree::Index member = fTree->ChildOf(fNode, i);
    // Keeps the smallest unread key: with "zeta" before "beta" in the text, "beta" is reported.
    if (first == JsonTree::kNone || fTree->KeyOf(member) < fTree->KeyOf(first)) first = member;
  }
  // Failing through a reader on the member puts its own path in the error, not the object's.
  if (first != JsonTree::kNone) JsonReader(first, *this).Fail("unknown member");
}

std::string JsonReader::String(std::string_view key, const std::string& fallback) {
  auto member = Optional(key);
  return member ? member->String() : fallback;
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
  auto member = Optional(key);
  return member ? member->Bool() : fallback;
}

// The fallback stands in for an absent member and is not held to the range.
double JsonReader::Number(std::string_view key, double min, double max, double fallback) {
  auto member = Optional(key);
  return member ? member->Number(min, max) : fallback;
}

}  // namespace layoria::doc
