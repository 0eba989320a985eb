#include "layoria/core/JsonText.h"

#include <iterator>
#include <set>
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
// linear time), and follows the path, depth and keys of each open level.
class Handler {
 public:
  Handler(json* out, const JsonText::Options& options, const std::size_t* offset)
      : fDom(*out, false), fOptions(options), fOffset(offset) {}

  bool null() { return Value() && fDom.null(); }
  bool boolean(bool v) { return Value() && fDom.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && fDom.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && fDom.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && fDom.number_float(v, s); }
  bool string(json::string_t& v) { return Value() && fDom.string(v); }
  bool binary(json::binary_t& v) { return Value() && fDom.binary(v); }

  bool start_object(std::size_t n) { return Open(false) && fDom.start_object(n); }
  bool start_array(std::size_t n) { return Open(true) && fDom.start_array(n); }
  bool end_object() { return Close() && fDom.end_object(); }
  bool end_array() { return Close() && fDom.end_array(); }

  bool key(json::string_t& k) {
    Level& level = fStack.back();
    level.segment = k;
    if (fOptions.refuseDuplicateKeys && !level.keys.insert(k).second)
      return Refuse(JsonText::Error::Kind::DuplicateKey, "the key \"" + k + "\" appears twice in one object");
    return fDom.key(k);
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
    bool array;
    std::string segment;
    std::size_t nextIndex = 0;
    std::set<std::string> keys;
  };

  bool Value() {
    if (!fStack.empty() && fStack.back().array) fStack.back().segment = std::to_string(fStack.back().nextIndex++);
    return true;
  }

  bool Open(bool array) {
    Value();
    if (fStack.size() >= fOptions.maxDepth)
      return Refuse(JsonText::Error::Kind::TooDeep,
                    "nested deeper than " + std::to_string(fOptions.maxDepth) + " levels");
    fStack.push_back(Level{array, "", 0, {}});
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
    for (const Level& level : fStack) path += "/" + JsonText::PathSegment(level.segment);
    return path;
  }

  nlohmann::detail::json_sax_dom_parser<json> fDom;
  const JsonText::Options& fOptions;
  const std::size_t* fOffset;
  std::vector<Level> fStack;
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
