// A JSON value held compactly for reading a document or book once: every
// value is one fixed-size node in one array, the strings and keys share one
// buffer, and the children of each array or object are listed together, so
// that the tree is a handful of allocations however large the file, and goes
// again as quickly.
//
// Parse reads well-formed text in one pass and declines anything else (bad
// syntax, too deep, a key twice, a number it cannot hold exactly as the
// general reader would); the caller then reads the text with JsonText, which
// says what is wrong, or accepts it (FromJson).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::doc {

class LAYORIA_API JsonTree {
 public:
  enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
  using Index = std::uint32_t;
  static constexpr Index kNone = 0xFFFFFFFFu;

  // False when the text is not one JSON value the tree takes (see above).
  static bool Parse(std::string_view text, std::size_t maxDepth, JsonTree* out);
  static JsonTree FromJson(const nlohmann::json& value);

  // The root is node 0.
  Type TypeOf(Index node) const { return fNodes[node].type; }
  bool BooleanOf(Index node) const { return fNodes[node].number.u != 0; }
  std::int64_t IntegerOf(Index node) const { return fNodes[node].number.i; }
  std::uint64_t UnsignedOf(Index node) const { return fNodes[node].number.u; }
  // Any number as a double, as nlohmann converts it.
  double NumberOf(Index node) const;
  std::string_view StringOf(Index node) const { return View(fNodes[node].a, fNodes[node].b); }
  // Arrays and objects: how many elements or members, and the i-th of them.
  std::size_t CountOf(Index node) const { return fNodes[node].b; }
  Index ChildOf(Index node, std::size_t i) const { return fChildren[fNodes[node].a + i]; }
  // A member's key (empty for others).
  std::string_view KeyOf(Index node) const { return View(fNodes[node].keyOffset, fNodes[node].keyLength); }
  Index ParentOf(Index node) const { return fNodes[node].parent; }
  bool Empty() const { return fNodes.empty(); }

  // The JSON pointer of |node| (segments escaped), "" for the root.
  std::string PathOf(Index node) const;
  // The value below |node| as nlohmann holds it.
  nlohmann::json ToJson(Index node) const;

 private:
  struct Node {
    union {
      std::int64_t i;
      std::uint64_t u;
      double d;
    } number{0};
    Index parent = kNone;
    // Strings: the offset and length of the text in fStrings; arrays and
    // objects: the offset of the first child in fChildren and the count.
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t keyOffset = 0;
    std::uint32_t keyLength = 0;
    Type type = Type::Null;
  };
  class Parser;

  std::string_view View(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(fStrings.data() + offset, length);
  }
  Index Add(Type type, Index parent);
  std::uint32_t AddString(std::string_view text);
  void AddJson(const nlohmann::json& value, Index parent, std::string_view key);

  std::vector<Node> fNodes;
  std::vector<Index> fChildren;
  std::string fStrings;
};

}  // namespace layoria::doc
