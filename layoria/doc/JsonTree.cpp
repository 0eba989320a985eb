/*
 * Holds a JSON value as flat arrays: nodes, lists of child indices, and one buffer with the
 * decoded strings and keys, all linked by index or offset. Parse fills them in one pass over the
 * text and just returns false when it declines; JsonFileParser::ParseTree then runs the general
 * parser, which either reports the error or yields a value for FromJson. Both ways add a node
 * before the nodes inside it and store a container's child list in one piece once its children are
 * complete. PathOf climbs the parent links, and ToJson follows the child lists down.
 */
#include "layoria/doc/JsonTree.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "host/core/Utf8.h"
#include "layoria/core/JsonText.h"

namespace layoria::doc {

namespace {
// The four characters JSON allows as space; isspace would also let form feeds and vertical tabs
// through.
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Recursive descent over the text; every refusal returns false at once.
class JsonTree::Parser {
 public:
  Parser(std::string_view text, std::size_t maxDepth, JsonTree& tree)
      : fAt(text.data()), fEnd(text.data() + text.size()), fMaxDepth(maxDepth), fTree(tree) {}

  bool Run() {
    // A byte order mark is skipped, as the general reader does.
    if (fEnd - fAt >= 3 && static_cast<unsigned char>(fAt[0]) == 0xEF && static_cast<unsigned char>(fAt[1]) == 0xBB &&
        static_cast<unsigned char>(fAt[2]) == 0xBF)
      fAt += 3;
    if (!Value(kNone, 0)) return false;
    SkipSpace();
    // Anything but space after the value is refused, such as the second value in "{} 1".
    return fAt == fEnd;
  }

 private:
  void SkipSpace() {
    while (fAt != fEnd && IsSpace(*fAt)) ++fAt;
  }

  bool Literal(std::string_view word) {
    // The length is compared first so that the view cannot reach past the end. In "truex" the word
    // matches and the x is refused by whatever reads next.
    if (static_cast<std::size_t>(fEnd - fAt) < word.size() || std::string_view(fAt, word.size()) != word) return false;
    fAt += word.size();
    return true;
  }

  // Adds the node for the value before any inside it, which Array and Object rely on to know its
  // index beforehand. The depth counts the containers around the value: with a limit of 256, 256
  // nested arrays pass and the 257th is refused, while scalars are not counted.
  bool Value(Index parent, std::size_t depth) {
    SkipSpace();
    if (fAt == fEnd) return false;
    switch (*fAt) {
      case '{': return Object(parent, depth + 1);
      case '[': return Array(parent, depth + 1);
      case '"': {
        const Index node = fTree.Add(Type::String, parent);
        ++fAt;
        std::uint32_t offset = 0, length = 0;
        if (!String(&offset, &length)) return false;
        // In a string node a and b are offset and byte length in fStrings; in a container they are
        // start and count in fChildren.
        fTree.fNodes[node].a = offset;
        fTree.fNodes[node].b = length;
        return true;
      }
      case 't':
        if (!Literal("true")) return false;
        fTree.fNodes[fTree.Add(Type::Boolean, parent)].number.u = 1;
        return true;
      case 'f':
        if (!Literal("false")) return false;
        fTree.Add(Type::Boolean, parent);
        return true;
      case 'n':
        if (!Literal("null")) return false;
        fTree.Add(Type::Null, parent);
        return true;
      // Any other character ends up here too, and Number refuses what cannot start a number.
      default: return Number(parent);
    }
  }

  // Children are listed once their container closes: until then they wait
  // on fPending, above those of the containers that hold it.
  void List(Index node, std::size_t firstPending) {
    Node& n = fTree.fNodes[node];
    // For [1,[2,3]] the nodes are 0 (outer), 1, 2 (inner), 3 and 4. When the inner array closes,
    // fPending is 1,2,3,4 and firstPending is 2: it gets a=0, b=2, and fPending shrinks to 1,2.
    // The outer array then gets a=2, b=2, leaving fChildren as 3,4,1,2.
    n.a = static_cast<std::uint32_t>(fTree.fChildren.size());
    n.b = static_cast<std::uint32_t>(fPending.size() - firstPending);
    fTree.fChildren.insert(fTree.fChildren.end(), fPending.begin() + static_cast<std::ptrdiff_t>(firstPending),
                           fPending.end());
    fPending.resize(firstPending);
  }

  // Opening bracket read: whether the container closes at once.
  bool ClosesAt(char close) {
    // Asked just once, after the opening bracket, so "[]" passes while in "[1,]" the bracket after
    // the comma is read as a value and refused.
    SkipSpace();
    if (fAt == fEnd || *fAt != close) return false;
    ++fAt;
    return true;
  }

  // After an element or member: a comma (*more) or the closing bracket.
  bool Next(char close, bool* more) {
    SkipSpace();
    if (fAt == fEnd || (*fAt != ',' && *fAt != close)) return false;
    *more = *fAt++ == ',';
    return true;
  }

  bool Array(Index parent, std::size_t depth) {
    if (depth > fMaxDepth) return false;
    const Index node = fTree.Add(Type::Array, parent);
    // Where this array's children start on the shared stack; those below belong to containers
    // still open.
    const std::size_t first = fPending.size();
    ++fAt;
    for (bool more = !ClosesAt(']'); more;) {
      // Value adds its node first, so the present node count is the index the element will get.
      fPending.push_back(static_cast<Index>(fTree.fNodes.size()));
      if (!Value(node, depth) || !Next(']', &more)) return false;
    }
    List(node, first);
    return true;
  }

  bool Object(Index parent, std::size_t depth) {
    if (depth > fMaxDepth) return false;
    const Index node = fTree.Add(Type::Object, parent);
    const std::size_t first = fPending.size();
    ++fAt;
    for (bool more = !ClosesAt('}'); more;) {
      SkipSpace();
      // A comma must be followed by another key: {"a":1,} is refused here.
      if (fAt == fEnd || *fAt != '"') return false;
      ++fAt;
      std::uint32_t keyOffset = 0, keyLength = 0;
      // The key is decoded before its member has a node, so its place waits in locals until Value
      // has added one.
      if (!String(&keyOffset, &keyLength)) return false;
      SkipSpace();
      if (fAt == fEnd || *fAt != ':') return false;
      ++fAt;
      const Index member = static_cast<Index>(fTree.fNodes.size());
      fPending.push_back(member);
      if (!Value(node, depth)) return false;
      // Looked up by index again, since nodes added by Value may have moved the array.
      fTree.fNodes[member].keyOffset = keyOffset;
      fTree.fNodes[member].keyLength = keyLength;
      if (!Next('}', &more)) return false;
    }
    // Has to run before List, which takes these members off fPending.
    if (!KeysUnique(first)) return false;
    List(node, first);
    return true;
  }

  bool KeysUnique(std::size_t firstPending) {
    const std::size_t count = fPending.size() - firstPending;
    auto key = [&](std::size_t i) { return fTree.KeyOf(fPending[firstPending + i]); };
    // Up to eight members take at most 28 comparisons (8 * 7 / 2) and need no list or sort.
    if (count <= 8) {
      for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = 0; j < i; ++j)
          if (key(i) == key(j)) return false;
      return true;
    }
    // Reused between objects to save allocations. The views hold because nothing is appended to
    // fStrings while they are in use.
    fKeys.clear();
    for (std::size_t i = 0; i < count; ++i) fKeys.push_back(key(i));
    std::sort(fKeys.begin(), fKeys.end());
    return std::adjacent_find(fKeys.begin(), fKeys.end()) == fKeys.end();
  }

  // After the opening quote: the decoded text appended to the tree's
  // strings. Control characters, bad escapes, lone surrogates and bytes that
  // are not UTF-8 are refused.
  bool String(std::uint32_t* offset, std::uint32_t* length) {
    std::string& out = fTree.fStrings;
    const std::size_t start = out.size();
    for (;;) {
      // Plain ASCII is copied in runs: for ab\ncd the loop appends "ab", lets Escape add the
      // newline, then appends "cd".
      const char* run = fAt;
      while (fAt != fEnd) {
        const auto c = static_cast<unsigned char>(*fAt);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++fAt;
      }
      out.append(run, static_cast<std::size_t>(fAt - run));
      // The text ended before the closing quote.
      if (fAt == fEnd) return false;
      const auto c = static_cast<unsigned char>(*fAt);
      if (c == '"') {
        ++fAt;
        break;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      if (!Multibyte(out)) return false;
    }
    // Nodes keep offsets and lengths in 32 bits, so the buffer must not outgrow them.
    if (out.size() - start > std::numeric_limits<std::uint32_t>::max() ||
        out.size() > std::numeric_limits<std::uint32_t>::max())
      return false;
    *offset = static_cast<std::uint32_t>(start);
    *length = static_cast<std::uint32_t>(out.size() - start);
    return true;
  }

  // Takes four hex digits in either case; fAt moves on only when all four are good.
  bool Hex4(std::uint32_t* value) {
    if (fEnd - fAt < 4) return false;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int d = HexDigit(fAt[i]);
      if (d < 0) return false;
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    fAt += 4;
    *value = v;
    return true;
  }

  bool Escape(std::string& out) {
    // Steps over the backslash, which the caller has seen but not consumed.
    ++fAt;
    if (fAt == fEnd) return false;
    const char c = *fAt++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t cp = 0;
    if (!Hex4(&cp)) return false;
    // A low surrogate with no high one before it stands for no character.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      std::uint32_t low = 0;
      if (fEnd - fAt < 2 || fAt[0] != '\\' || fAt[1] != 'u') return false;
      fAt += 2;
      if (!Hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    Utf8::Append(out, static_cast<char32_t>(cp));
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes.
  bool Multibyte(std::string& out) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto* b = reinterpret_cast<const unsigned char*>(fAt);
    const std::ptrdiff_t left = fEnd - fAt;
    // False past the end of the text too, so a sequence cut short is refused without reading
    // beyond it.
    auto cont = [&](std::ptrdiff_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
      return i < left && InRange(b[i], low, high);
    };
    std::ptrdiff_t size = 0;
    // The narrower second-byte ranges shut out overlong forms (after E0 and F0), surrogates (after
    // ED) and values above U+10FFFF (after F4). Lead bytes C0, C1 and F5 up, and stray
    // continuation bytes, match no branch and leave size at 0.
    if (InRange(b[0], 0xC2, 0xDF)) size = cont(1) ? 2 : 0;
    else if (b[0] == 0xE0) size = cont(1, 0xA0, 0xBF) && cont(2) ? 3 : 0;
    else if (InRange(b[0], 0xE1, 0xEC) || InRange(b[0], 0xEE, 0xEF)) size = cont(1) && cont(2) ? 3 : 0;
    else if (b[0] == 0xED) size = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    else if (b[0] == 0xF0) size = cont(1, 0x90, 0xBF) && cont(2) && cont(3) ? 4 : 0;
    else if (InRange(b[0], 0xF1, 0xF3)) size = cont(1) && cont(2) && cont(3) ? 4 : 0;
    else if (b[0] == 0xF4) size = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    if (size == 0) return false;
    out.append(fAt, static_cast<std::size_t>(size));
    fAt += size;
    return true;
  }

  // As the general reader: an integer that fits 64 bits is kept as one
  // (signed when negative), anything else is a double.
  bool Number(Index parent) {
    const char* start = fAt;
    if (fAt != fEnd && *fAt == '-') ++fAt;
    if (fAt == fEnd) return false;
    // A leading zero stands alone: in "01" the number ends after the 0, and the 1 is refused by
    // the caller.
    if (*fAt == '0') {
      ++fAt;
    } else if (*fAt >= '1' && *fAt <= '9') {
      while (fAt != fEnd && *fAt >= '0' && *fAt <= '9') ++fAt;
    } else {
      return false;
    }
    bool integer = true;
    if (fAt != fEnd && *fAt == '.') {
      integer = false;
      ++fAt;
      if (fAt == fEnd || *fAt < '0' || *fAt > '9') return false;
      while (fAt != fEnd && *fAt >= '0' && *fAt <= '9') ++fAt;
    }
    if (fAt != fEnd && (*fAt == 'e' || *fAt == 'E')) {
      integer = false;
      ++fAt;
      if (fAt != fEnd && (*fAt == '+' || *fAt == '-')) ++fAt;
      if (fAt == fEnd || *fAt < '0' || *fAt > '9') return false;
      while (fAt != fEnd && *fAt >= '0' && *fAt <= '9') ++fAt;
    }
    if (integer) {
      // The sign decides the type: -5 becomes Integer, 5 becomes Unsigned. An integer beyond 64
      // bits, such as 18446744073709551616, falls through and is kept as a double.
      if (*start == '-') {
        std::int64_t v = 0;
        const auto [end, error] = std::from_chars(start, fAt, v);
        if (error == std::errc() && end == fAt) {
          fTree.fNodes[fTree.Add(Type::Integer, parent)].number.i = v;
          return true;
        }
      } else {
        std::uint64_t v = 0;
        const auto [end, error] = std::from_chars(start, fAt, v);
        if (error == std::errc() && end == fAt) {
          fTree.fNodes[fTree.Add(Type::Unsigned, parent)].number.u = v;
          return true;
        }
      }
    }
    // Out of range (too large, or too small to hold but for zero): the
    // general reader decides.
    double v = 0;
    // from_chars ignores the locale, so the decimal point is a dot everywhere.
    const auto [end, error] = std::from_chars(start, fAt, v);
    if (error != std::errc() || end != fAt) return false;
    fTree.fNodes[fTree.Add(Type::Float, parent)].number.d = v;
    return true;
  }

  // The next unread byte. The text need not end in a zero byte, so the code compares with fEnd
  // before reading.
  const char* fAt;
  const char* fEnd;
  const std::size_t fMaxDepth;
  JsonTree& fTree;
  // One stack for the children of all open containers, the innermost on top.
  std::vector<Index> fPending;
  std::vector<std::string_view> fKeys;
};

// Builds in a local tree and moves it out at the end, so *out is untouched when this returns
// false.
bool JsonTree::Parse(std::string_view text, std::size_t maxDepth, JsonTree* out) {
  JsonTree tree;
  // A saved document holds about one value in thirty bytes and a quarter of
  // its bytes in strings and keys; what is reserved and never used is never
  // touched either, so costs no memory.
  tree.fNodes.reserve(text.size() / 24 + 16);
  // Each value except the root is listed once as a child, so this array ends one shorter than
  // fNodes.
  tree.fChildren.reserve(text.size() / 24 + 16);
  tree.fStrings.reserve(text.size() / 3 + 16);
  // A text holds no more values than bytes, so this limit keeps node and child indices within 32
  // bits.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max() || !Parser(text, maxDepth, tree).Run()) return false;
  *out = std::move(tree);
  return true;
}

// Copies the value into the same layout the parser builds. Object members come in key order, as
// nlohmann::json stores them, rather than in the order of the text.
JsonTree JsonTree::FromJson(const nlohmann::json& value) {
  JsonTree tree;
  tree.AddJson(value, kNone, {});
  return tree;
}

// May move the node array, so callers keep the index, not a reference, across calls.
JsonTree::Index JsonTree::Add(Type type, Index parent) {
  Node node;
  node.type = type;
  node.parent = parent;
  fNodes.push_back(node);
  return static_cast<Index>(fNodes.size() - 1);
}

std::uint32_t JsonTree::AddString(std::string_view text) {
  const auto offset = static_cast<std::uint32_t>(fStrings.size());
  fStrings.append(text);
  return offset;
}

// Recurses once per nesting level with no limit of its own; ParseTree passes values already held
// to kMaxDepth.
void JsonTree::AddJson(const nlohmann::json& value, Index parent, std::string_view key) {
  Type type = Type::Null;
  switch (value.type()) {
    case nlohmann::json::value_t::boolean: type = Type::Boolean; break;
    case nlohmann::json::value_t::number_integer: type = Type::Integer; break;
    case nlohmann::json::value_t::number_unsigned: type = Type::Unsigned; break;
    case nlohmann::json::value_t::number_float: type = Type::Float; break;
    case nlohmann::json::value_t::string: type = Type::String; break;
    case nlohmann::json::value_t::array: type = Type::Array; break;
    case nlohmann::json::value_t::object: type = Type::Object; break;
    default: break;  // null, and binary, which text never holds
  }
  const Index node = Add(type, parent);
  fNodes[node].keyOffset = AddString(key);
  fNodes[node].keyLength = static_cast<std::uint32_t>(key.size());
  switch (type) {
    case Type::Boolean: fNodes[node].number.u = value.get<bool>() ? 1 : 0; break;
    case Type::Integer: fNodes[node].number.i = value.get<std::int64_t>(); break;
    case Type::Unsigned: fNodes[node].number.u = value.get<std::uint64_t>(); break;
    case Type::Float: fNodes[node].number.d = value.get<double>(); break;
    case Type::String: {
      const std::string& text = value.get_ref<const std::string&>();
      fNodes[node].a = AddString(text);
      fNodes[node].b = static_cast<std::uint32_t>(text.size());
      break;
    }
    case Type::Array:
    case Type::Object: {
      // Gathered locally because the recursion appends the lists of deeper containers to
      // fChildren; inserting at the end keeps this node's list in one piece.
      std::vector<Index> children;
      children.reserve(value.size());
      if (type == Type::Array) {
        for (const auto& element : value) {
          children.push_back(static_cast<Index>(fNodes.size()));
          AddJson(element, node, {});
        }
      } else {
        for (const auto& item : value.items()) {
          children.push_back(static_cast<Index>(fNodes.size()));
          AddJson(item.value(), node, item.key());
        }
      }
      fNodes[node].a = static_cast<std::uint32_t>(fChildren.size());
      fNodes[node].b = static_cast<std::uint32_t>(children.size());
      fChildren.insert(fChildren.end(), children.begin(), children.end());
      break;
    }
    case Type::Null: break;
  }
}

// Integers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992. A node that is no
// number gives 0, so JsonReader checks the type first.
double JsonTree::NumberOf(Index node) const {
  switch (fNodes[node].type) {
    case Type::Integer: return static_cast<double>(fNodes[node].number.i);
    case Type::Unsigned: return static_cast<double>(fNodes[node].number.u);
    case Type::Float: return fNodes[node].number.d;
    default: return 0;
  }
}

// Collects segments from the node up to the root, then joins them in reverse. In {"a":[5,7]} the
// node of 7 yields "1", then "a", and so "/a/1"; the root yields an empty path.
std::string JsonTree::PathOf(Index node) const {
  std::vector<std::string> segments;
  for (Index at = node; fNodes[at].parent != kNone; at = fNodes[at].parent) {
    const Index parent = fNodes[at].parent;
    if (fNodes[parent].type == Type::Object) {
      segments.push_back(JsonText::PathSegment(std::string(KeyOf(at))));
    } else {
      // Nodes do not store their position, so it is searched for in the parent's list. The loop
      // ends because a finished tree lists each node under its parent.
      std::size_t i = 0;
      while (ChildOf(parent, i) != at) ++i;
      segments.push_back(std::to_string(i));
    }
  }
  std::string path;
  for (auto s = segments.rbegin(); s != segments.rend(); ++s) path += "/" + *s;
  return path;
}

nlohmann::json JsonTree::ToJson(Index node) const {
  switch (fNodes[node].type) {
    case Type::Null: return nullptr;
    case Type::Boolean: return BooleanOf(node);
    case Type::Integer: return IntegerOf(node);
    case Type::Unsigned: return UnsignedOf(node);
    case Type::Float: return fNodes[node].number.d;
    case Type::String: return std::string(StringOf(node));
    case Type::Array: {
      // Made an array explicitly, as a default json value is null and an empty array would stay
      // so.
      nlohmann::json out = nlohmann::json::array();
      for (std::size_t i = 0; i < CountOf(node); ++i) out.push_back(ToJson(ChildOf(node, i)));
      return out;
    }
    case Type::Object: {
      nlohmann::json out = nlohmann::json::object();
      for (std::size_t i = 0; i < CountOf(node); ++i) {
        const Index member = ChildOf(node, i);
        // Keys within an object are unique by now, so no assignment replaces an earlier member.
        out[std::string(KeyOf(member))] = ToJson(member);
      }
      return out;
    }
  }
  return nullptr;
}

}  // namespace layoria::doc
