#include "layoria/core/ResourceReader.h"

#include <cctype>
#include <limits>

#include "host/core/DebugAssert.h"
#include "layoria/core/JsonText.h"

namespace layoria {

namespace {
// A member name as a JSON pointer token.
std::string Token(const std::string& key) { return JsonText::PathSegment(key); }

// What a malformed value was, for the message.
std::string Shown(const nlohmann::json& value) {
  try {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
  } catch (const nlohmann::json::exception&) {
    return "a text that is not UTF-8";
  }
}

bool AllDigits(const std::string& text, std::size_t from, bool hex) {
  if (from >= text.size()) return false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (hex ? !std::isxdigit(c) : !std::isdigit(c)) return false;
  }
  return true;
}
}  // namespace

ResourceReader::ResourceReader(const nlohmann::json& node, std::string place, std::string path)
    : fNode(&node), fPlace(std::move(place)), fPath(std::move(path)) {}

std::string ResourceReader::PathOf(const std::string& key) const { return fPath + "/" + Token(key); }

std::optional<uint32> ResourceReader::ParseID(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64>();
    if (number > std::numeric_limits<uint32>::max()) return std::nullopt;
    return static_cast<uint32>(number);
  }
  if (value.is_number_integer()) {  // negative
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (!AllDigits(text, hex ? 2 : 0, hex) || text.size() - (hex ? 2 : 0) > 20) return std::nullopt;
  const uint64 number = std::stoull(text.substr(hex ? 2 : 0), nullptr, hex ? 16 : 10);
  if (number > std::numeric_limits<uint32>::max()) return std::nullopt;
  return static_cast<uint32>(number);
}

const nlohmann::json* ResourceReader::Member(const std::string& key) const {
  if (!fNode->is_object()) {
    Report("", "expected an object", *fNode);
    return nullptr;
  }
  auto it = fNode->find(key);
  return it == fNode->end() ? nullptr : &*it;
}

bool ResourceReader::Has(const std::string& key) const { return fNode->is_object() && fNode->contains(key); }

void ResourceReader::Report(const std::string& key, const std::string& expected, const nlohmann::json& found) const {
  const std::string path = key.empty() ? (fPath.empty() ? "/" : fPath) : PathOf(key);
  ZmAssertFail(fPlace + ": " + path + ": " + expected + ", found " + Shown(found));
}

uint32 ResourceReader::ID(const std::string& key, uint32 fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return fallback;
  if (std::optional<uint32> id = ParseID(*value)) return *id;
  Report(key, "expected an ID (a number or \"0x...\" text)", *value);
  return fallback;
}

std::string ResourceReader::String(const std::string& key, const std::string& fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return fallback;
  if (value->is_string()) return value->get<std::string>();
  Report(key, "expected a text", *value);
  return fallback;
}

int32 ResourceReader::Int(const std::string& key, int32 fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return fallback;
  if (value->is_number_integer()) {
    const bool fits = value->is_number_unsigned()
                          ? value->get<uint64>() <= static_cast<uint64>(std::numeric_limits<int32>::max())
                          : value->get<int64>() >= std::numeric_limits<int32>::min() &&
                                value->get<int64>() <= std::numeric_limits<int32>::max();
    if (fits) return static_cast<int32>(value->get<int64>());
  }
  Report(key, "expected a whole number from -2147483648 to 2147483647", *value);
  return fallback;
}

bool ResourceReader::Bool(const std::string& key, bool fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  Report(key, "expected true or false", *value);
  return fallback;
}

std::vector<ResourceReader> ResourceReader::Array(const std::string& key) const {
  const nlohmann::json* value = Member(key);
  std::vector<ResourceReader> elements;
  if (!value) return elements;
  if (!value->is_array()) {
    Report(key, "expected a list", *value);
    return elements;
  }
  for (std::size_t i = 0; i < value->size(); ++i)
    elements.emplace_back((*value)[i], fPlace, PathOf(key) + "/" + std::to_string(i));
  return elements;
}

}  // namespace layoria
