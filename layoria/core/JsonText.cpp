#include "layoria/core/JsonText.h"

#include <iterator>
#include <utility>
#include <vector>

namespace layoria {
namespace {
using json = nlohmann::json;

// Walks the text and leaves its offset where the handler can see it, so that
// the handler's own refusals (too deep, a key twice) say where they happened.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* base, std::size_t* offset) : fAt(at), fBase(base), fOffset(offset) {}
  reference operator*() const { return *fAt; }
  CountingIterator& operator++() {
    *fOffset = static_cast<std::size_t>(++fAt - fBase);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return fAt == other.fAt; }
  bool operator!=(const CountingIterator& other) const { return fAt != other.fAt; }

 private:
  const char* fAt;
  const char* fBase;
  std::size_t* fOffset;
};

// Builds the value as nlohmann's own DOM reader does (each value once, so in
// linear time), and follows the depth and the open containers. Nothing is
// built for a path while reading: a refusal works it out from the open
// containers (the key each object is at, the last element of each array), and
// a key twice is seen by the object itself.
class Handler {
 public:
  Handler(json* out, const JsonText::Options& options, const std::size_t* offset)
      : fRoot(*out), fOptions(options), fOffset(offset) {}

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool v) { return Put(v) != nullptr; }
  bool number_integer(json::number_integer_t v) { return Put(v) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return Put(v) != nullptr; }
  bool number_float(json::number_float_t v, const json::string_t&) { return Put(v) != nullptr; }
  bool string(json::string_t& v) { return Put(std::move(v)) != nullptr; }
  bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))) != nullptr; }

  bool start_object(std::size_t) { return Open(json::value_t::object); }
  bool start_array(std::size_t) { return Open(json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& k) {
    Level& level = fStack.back();
    auto& members = *level.container->get_ptr<json::object_t*>();
    auto [member, added] = members.emplace(std::move(k), nullptr);
    level.key = &member->first;
    if (!added && fOptions.refuseDuplicateKeys)
      return Refuse(JsonText::Error::Kind::DuplicateKey, "the key \"" + member->first + "\" appears twice in one object");
    // A key given twice (when allowed) keeps the last value, as the DOM reader does.
    fNext = &member->second;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    // position counts the characters read, the one where reading stopped too.
    fError.kind = JsonText::Error::Kind::Syntax;
    fError.byte = position == 0 ? 0 : position - 1;
    std::string what = e.what();
    if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    // "parse error at line 1, column 2: syntax error ..." : keep what follows.
    if (what.rfind("parse error", 0) == 0)
      if (auto at = what.find(": "); at != std::string::npos) what = what.substr(at + 2);
    fError.reason = what;
    return false;
  }

  const JsonText::Error& Failure() const { return fError; }

 private:
  struct Level {
    json* container;
    const std::string* key = nullptr;  // objects: the member being read
  };

  // Places |value| where the text has it: the root, the next element of the
  // open array, or the member of the open object whose key came last.
  template <class V>
  json* Put(V&& value) {
    if (fStack.empty()) {
      fRoot = json(std::forward<V>(value));
      return &fRoot;
    }
    json* container = fStack.back().container;
    if (container->is_array()) {
      auto& elements = *container->get_ptr<json::array_t*>();
      elements.emplace_back(std::forward<V>(value));
      return &elements.back();
    }
    *fNext = json(std::forward<V>(value));
    return fNext;
  }

  bool Open(json::value_t type) {
    json* container = Put(type);
    if (fStack.size() >= fOptions.maxDepth)
      return Refuse(JsonText::Error::Kind::TooDeep,
                    "nested deeper than " + std::to_string(fOptions.maxDepth) + " levels");
    fStack.push_back(Level{container});
    return true;
  }

  bool Close() {
    fStack.pop_back();
    return true;
  }

  bool Refuse(JsonText::Error::Kind kind, const std::string& reason) {
    fError.kind = kind;
    fError.reason = reason;
    fError.path = Path();
    fError.byte = *fOffset == 0 ? 0 : *fOffset - 1;
    return false;
  }

  std::string Path() const {
    std::string path;
    for (const Level& level : fStack) {
      path += "/";
      if (level.container->is_array()) {
        if (!level.container->empty()) path += std::to_string(level.container->size() - 1);
      } else if (level.key) {
        path += JsonText::PathSegment(*level.key);
      }
    }
    return path;
  }

  json& fRoot;
  const JsonText::Options& fOptions;
  const std::size_t* fOffset;
  std::vector<Level> fStack;
  json* fNext = nullptr;
  JsonText::Error fError;
};
}  // namespace

std::string JsonText::PathSegment(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

bool JsonText::Parse(const std::string& text, const Options& options, json* out, Error* error) {
  std::size_t offset = 0;
  json parsed;
  Handler handler(&parsed, options, &offset);
  bool ok = false;
  try {
    const char* base = text.data();
    ok = json::sax_parse(CountingIterator(base, base, &offset), CountingIterator(base + text.size(), base, &offset),
                         &handler);
  } catch (const json::exception& e) {
    // The DOM reader refuses what it cannot hold; the handler has said nothing.
    handler.parse_error(offset + 1, "", e);
  }
  if (ok) {
    *out = std::move(parsed);
    return true;
  }
  if (error) {
    *error = handler.Failure();
    error->line = 1;
    error->column = 1;
    for (std::size_t i = 0; i < error->byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++error->line;
        error->column = 1;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++error->column;
      }
    }
  }
  return false;
}

}  // namespace layoria
