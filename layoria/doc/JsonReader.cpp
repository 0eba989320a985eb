/*
 * Gives checked access to parsed JSON values, where a mismatch ends in Fail(), which throws with
 * the file and the path of the value. Readers are light views: At(), Member() and Optional() make
 * child readers that point into the same tree and extend the path. Has() underlies the keyed reads
 * and records the names asked for. RejectUnknownMembers() compares that record with the object, so
 * it belongs after all reads and on the same reader, as a new reader for the same object starts
 * with an empty record.
 */
#include "layoria/doc/JsonReader.h"

#include <cmath>
#include <sstream>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"

namespace layoria::doc {
namespace {
// For messages only: the default stream format keeps six significant digits, so 1000000 shows as
// 1e+06.
std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

// Stores the addresses of value and file, so both must outlive this reader and its children.
JsonReader::JsonReader(const nlohmann::json& value, std::string path, const std::string& file)
    : fValue(&value), fPath(std::move(path)), fFile(&file) {}

void JsonReader::Fail(const std::string& reason) const {
  throw DocumentFileError(DocumentFileError::Kind::Content, *fFile, fPath, reason);
}

std::string JsonReader::String() const {
  if (!fValue->is_string()) Fail("expected a string");
  return fValue->get<std::string>();
}

std::string JsonReader::NonEmptyString() const {
  std::string s = String();
  if (s.empty()) Fail("expected a non-empty string");
  return s;
}

bool JsonReader::Bool() const {
  if (!fValue->is_boolean()) Fail("expected true or false");
  return fValue->get<bool>();
}

double JsonReader::Number() const {
  if (!fValue->is_number()) Fail("expected a number");
  return fValue->get<double>();
}

double JsonReader::Number(double min, double max) const {
  if (!fValue->is_number()) Fail("expected a number from " + Text(min) + " to " + Text(max));
  double v = fValue->get<double>();
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(v >= min && v <= max)) Fail("expected a number from " + Text(min) + " to " + Text(max) + ", not " + Text(v));
  return v;
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  std::string range = "expected an integer from " + std::to_string(min) + " to " + std::to_string(max);
  if (fValue->is_number_unsigned()) {
    auto v = fValue->get<std::uint64_t>();
    // Compared as unsigned first: 18446744073709551615 would turn into -1 if it were cast before
    // the check.
    if (v > static_cast<std::uint64_t>(max)) Fail(range + ", not " + std::to_string(v));
    if (static_cast<std::int64_t>(v) < min) Fail(range + ", not " + std::to_string(v));
    return static_cast<std::int64_t>(v);
  }
  // A number written as 3.0 is stored as floating point and is refused here.
  if (!fValue->is_number_integer()) Fail(range);
  auto v = fValue->get<std::int64_t>();
  if (v < min || v > max) Fail(range + ", not " + std::to_string(v));
  return v;
}

std::vector<double> JsonReader::Numbers(std::size_t count) const {
  std::string expected = "expected " + std::to_string(count) + " numbers";
  if (!fValue->is_array() || fValue->size() != count) Fail(expected);
  std::vector<double> out;
  for (const auto& v : *fValue) {
    if (!v.is_number()) Fail(expected);
    out.push_back(v.get<double>());
  }
  return out;
}

std::size_t JsonReader::Size() const {
  if (!fValue->is_array()) Fail("expected an array");
  return fValue->size();
}

// Does no check of its own: the value must be an array and index below Size().
JsonReader JsonReader::At(std::size_t index) const {
  return JsonReader((*fValue)[index], fPath + "/" + std::to_string(index), *fFile);
}

void JsonReader::ExpectObject() const {
  if (!fValue->is_object()) Fail("expected an object");
}

std::string JsonReader::MemberPath(std::string_view key) const {
  return fPath + "/" + JsonFileParser::PathSegment(std::string(key));
}

bool JsonReader::Has(std::string_view key) {
  ExpectObject();
  // Recorded even when the member is absent, so asking is enough to make a name known.
  fRead.emplace(key);
  return fValue->contains(key);
}

JsonReader JsonReader::Member(std::string_view key) {
  // Fails at the path of the object, since the missing member has none to point at.
  if (!Has(key)) Fail("missing member \"" + std::string(key) + "\"");
  return JsonReader(fValue->find(key).value(), MemberPath(key), *fFile);
}

std::optional<JsonReader> JsonReader::Optional(std::string_view key) {
  // Only an absent key gives nullopt. An explicit null is a present member, and a typed read of it
  // then fails.
  if (!Has(key)) return std::nullopt;
  return JsonReader(fValue->find(key).value(), MemberPath(key), *fFile);
}

void JsonReader::RejectUnknownMembers() const {
  ExpectObject();
  // The failure carries the path of the unknown member itself, not that of the object.
  for (const auto& item : fValue->items())
    if (!fRead.contains(item.key())) JsonReader(item.value(), MemberPath(item.key()), *fFile).Fail("unknown member");
}

std::string JsonReader::String(std::string_view key, const std::string& fallback) {
  auto member = Optional(key);
  return member ? member->String() : fallback;
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
  auto member = Optional(key);
  return member ? member->Bool() : fallback;
}

// The range applies to a value found in the file; the fallback is returned unchecked.
double JsonReader::Number(std::string_view key, double min, double max, double fallback) {
  auto member = Optional(key);
  return member ? member->Number(min, max) : fallback;
}

}  // namespace layoria::doc
