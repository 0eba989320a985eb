#include "layoria/doc/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"

namespace layoria::doc {
namespace {
std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// The JSON path from |root| down to |target|, a value inside it (segments
// escaped); false when |target| is not below |root|. Only a failure asks, so
// the walk may cost as much as the document; it keeps its own stack, so that
// no nesting can exhaust the call stack.
bool PathTo(const nlohmann::json& root, const nlohmann::json* target, std::string* path) {
  struct Node {
    const nlohmann::json* value;
    std::size_t parent;
    std::string segment;
  };
  std::vector<Node> nodes{{&root, 0, ""}};
  std::vector<std::size_t> todo{0};
  while (!todo.empty()) {
    const std::size_t at = todo.back();
    todo.pop_back();
    const nlohmann::json* value = nodes[at].value;
    if (value == target) {
      std::vector<std::size_t> down;
      for (std::size_t n = at; n != 0; n = nodes[n].parent) down.push_back(n);
      path->clear();
      for (auto n = down.rbegin(); n != down.rend(); ++n) *path += "/" + nodes[*n].segment;
      return true;
    }
    if (value->is_object()) {
      for (const auto& item : value->items()) {
        nodes.push_back({&item.value(), at, JsonFileParser::PathSegment(item.key())});
        todo.push_back(nodes.size() - 1);
      }
    } else if (value->is_array()) {
      for (std::size_t i = 0; i < value->size(); ++i) {
        nodes.push_back({&(*value)[i], at, std::to_string(i)});
        todo.push_back(nodes.size() - 1);
      }
    }
  }
  return false;
}
}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, std::string path, const std::string& file)
    : fValue(&value), fRoot(&value), fRootPath(std::move(path)), fFile(&file) {}

std::string JsonReader::Path() const {
  std::string below;
  if (fValue == fRoot || !PathTo(*fRoot, fValue, &below)) return fRootPath;
  return fRootPath + below;
}

void JsonReader::Fail(const std::string& reason) const {
  throw DocumentFileError(DocumentFileError::Kind::Content, *fFile, Path(), reason);
}

void JsonReader::FailRange(const char* expected, std::int64_t min, std::int64_t max, const std::string& actual) const {
  std::string reason = std::string(expected) + " from " + std::to_string(min) + " to " + std::to_string(max);
  if (!actual.empty()) reason += ", not " + actual;
  Fail(reason);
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
  if (!(v >= min && v <= max)) Fail("expected a number from " + Text(min) + " to " + Text(max) + ", not " + Text(v));
  return v;
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  static constexpr const char* kExpected = "expected an integer";
  if (fValue->is_number_unsigned()) {
    auto v = fValue->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(v) < min)
      FailRange(kExpected, min, max, std::to_string(v));
    return static_cast<std::int64_t>(v);
  }
  if (!fValue->is_number_integer()) FailRange(kExpected, min, max, "");
  auto v = fValue->get<std::int64_t>();
  if (v < min || v > max) FailRange(kExpected, min, max, std::to_string(v));
  return v;
}

std::vector<double> JsonReader::Numbers(std::size_t count) const {
  auto fail = [&] { Fail("expected " + std::to_string(count) + " numbers"); };
  if (!fValue->is_array() || fValue->size() != count) fail();
  std::vector<double> out;
  out.reserve(count);
  for (const auto& v : *fValue) {
    if (!v.is_number()) fail();
    out.push_back(v.get<double>());
  }
  return out;
}

std::size_t JsonReader::Size() const {
  if (!fValue->is_array()) Fail("expected an array");
  return fValue->size();
}

JsonReader JsonReader::At(std::size_t index) const { return JsonReader((*fValue)[index], *this); }

void JsonReader::ExpectObject() const {
  if (!fValue->is_object()) Fail("expected an object");
}

bool JsonReader::Has(std::string_view key) {
  ExpectObject();
  auto found = fValue->find(key);
  if (found == fValue->end()) return false;
  fRead.push_back(&found.value());
  return true;
}

JsonReader JsonReader::Member(std::string_view key) {
  if (!Has(key)) Fail("missing member \"" + std::string(key) + "\"");
  return JsonReader(*fRead.back(), *this);
}

std::optional<JsonReader> JsonReader::Optional(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  return JsonReader(*fRead.back(), *this);
}

void JsonReader::RejectUnknownMembers() const {
  ExpectObject();
  std::vector<const nlohmann::json*> read = fRead;
  std::sort(read.begin(), read.end());
  for (const auto& item : fValue->items())
    if (!std::binary_search(read.begin(), read.end(), &item.value())) JsonReader(item.value(), *this).Fail("unknown member");
}

std::string JsonReader::String(std::string_view key, const std::string& fallback) {
  auto member = Optional(key);
  return member ? member->String() : fallback;
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
  auto member = Optional(key);
  return member ? member->Bool() : fallback;
}

double JsonReader::Number(std::string_view key, double min, double max, double fallback) {
  auto member = Optional(key);
  return member ? member->Number(min, max) : fallback;
}

}  // namespace layoria::doc
