/*
 * Turns a document into XML text and such text back into a JSON tree. Writing walks the document's
 * JSON recursively, one element per value, the element's name giving its type and its "k"
 * attribute the member's key. Reading lets libxml2 parse the text, checks the root and its
 * version, then walks the element tree by the same names. Either side must change together with
 * the other. What doesn't fit on reading is refused by a DocumentFileError, so a caller gets a
 * whole tree or none.
 */
#include "layoria/doc/LymlFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/DocumentJsonWriter.h"

namespace layoria::doc {
namespace {

// Levels are counted from 1 at the outermost <o>; the limit bounds the recursion of Value.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxBytes = 512u * 1024u * 1024u;

// Whether |text| is UTF-8 of characters that XML 1.0 can hold.
bool IsXmlText(const std::string& text) {
  // A lead byte gives the length and first bits, each following byte six more: C3 A9 is 3, then (3
  // << 6) | 0x29 = 0xE9. Control characters other than tab, line feed and carriage return are
  // refused, as are surrogates, U+FFFE and U+FFFF.
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::uint32_t code = 0;
    std::size_t length = 0;
    if (c < 0x80) code = c, length = 1;
    else if ((c & 0xE0) == 0xC0) code = c & 0x1F, length = 2;
    else if ((c & 0xF0) == 0xE0) code = c & 0x0F, length = 3;
    else if ((c & 0xF8) == 0xF0) code = c & 0x07, length = 4;
    else return false;
    // A sequence cut off by the end of the string must fail here, before its missing bytes are
    // read.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!allowed) return false;
    i += length;
  }
  return true;
}

// Escapes for element text and attribute values alike; blanks that XML
// would normalise are written as character references.
std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // Written raw, a carriage return would be read back as a line feed, and line feeds and tabs
      // in a key's attribute as spaces.
      case '\r': out += "&#13;"; break;
      case '\n': out += "&#10;"; break;
      case '\t': out += "&#9;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

// The key is null for array items and the outermost value, which then get no "k". Line breaks and
// indentation go only between elements, where Elements skips them; inside <s> they would become
// part of the string.
void WriteValue(const nlohmann::ordered_json& value, const std::string* key, int indent, std::string& out) {
  out.append(static_cast<std::size_t>(indent) * 2, ' ');
  const std::string k = key ? " k=\"" + Escaped(*key) + "\"" : std::string();
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      out += "<o" + k + (value.empty() ? "/>\n" : ">\n");
      if (value.empty()) return;
      for (auto it = value.begin(); it != value.end(); ++it) WriteValue(it.value(), &it.key(), indent + 1, out);
      out.append(static_cast<std::size_t>(indent) * 2, ' ');
      out += "</o>\n";
      return;
    case nlohmann::json::value_t::array:
      out += "<a" + k + (value.empty() ? "/>\n" : ">\n");
      if (value.empty()) return;
      for (const auto& item : value) WriteValue(item, nullptr, indent + 1, out);
      out.append(static_cast<std::size_t>(indent) * 2, ' ');
      out += "</a>\n";
      return;
    case nlohmann::json::value_t::string: {
      const std::string& text = value.get_ref<const std::string&>();
      // A string XML cannot carry is written as its bytes in hexadecimal: a lone byte 0x01 becomes
      // "01", marked enc="hex" so that Value decodes it.
      if (IsXmlText(text))
        out += "<s" + k + ">" + Escaped(text) + "</s>\n";
      else
        out += "<s" + k + " enc=\"hex\">" + Hex(text) + "</s>\n";
      return;
    }
    case nlohmann::json::value_t::boolean: out += "<b" + k + ">" + value.dump() + "</b>\n"; return;
    case nlohmann::json::value_t::null: out += "<z" + k + "/>\n"; return;
    // Integers, unsigned and floating-point numbers land here as JSON number text, which Value
    // hands back to the JSON parser.
    default: out += "<n" + k + ">" + value.dump() + "</n>\n"; return;
  }
}

[[noreturn]] void Refuse(const std::string& label, const std::string& reason, int line = 0) {
  throw DocumentFileError(DocumentFileError::Kind::Content, label, "", reason, line);
}

// Joins the text nodes that make up the value. A missing attribute and an empty one both give "",
// so ask HasAttribute where the difference matters.
std::string Attribute(const xmlNode* node, const char* name) {
  for (const xmlAttr* a = node->properties; a; a = a->next)
    if (a->name && std::string(reinterpret_cast<const char*>(a->name)) == name) {
      std::string value;
      for (const xmlNode* t = a->children; t; t = t->next)
        if (t->content) value += reinterpret_cast<const char*>(t->content);
      return value;
    }
  return {};
}
// An empty string is a valid JSON key, so k="" must be told apart from no "k" at all.
bool HasAttribute(const xmlNode* node, const char* name) {
  for (const xmlAttr* a = node->properties; a; a = a->next)
    if (a->name && std::string(reinterpret_cast<const char*>(a->name)) == name) return true;
  return false;
}

// Keeps a reference to the label, which must outlive the reader.
class TreeReader {
 public:
  explicit TreeReader(const std::string& label) : fLabel(label) {}

  // The element children of |node|; text between them must be blank.
  std::vector<const xmlNode*> Elements(const xmlNode* node) const {
    std::vector<const xmlNode*> elements;
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE) {
        elements.push_back(child);
      } else if (child->type == XML_TEXT_NODE) {
        const std::string text = child->content ? reinterpret_cast<const char*>(child->content) : "";
        if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
          Refuse(fLabel, "text where elements belong", child->line);
      } else if (child->type == XML_ENTITY_REF_NODE || child->type == XML_ENTITY_NODE) {
        // Entities are not substituted by the parser, so a reference stays in the tree as a node;
        // it is refused rather than silently dropped.
        Refuse(fLabel, "an entity reference", child->line);
      } else if (child->type != XML_COMMENT_NODE) {
        Refuse(fLabel, "an unexpected node", child->line);
      }
    }
    return elements;
  }

  // Pieces are joined because a comment splits the text: "ab", a comment and "cd" give "abcd".
  // Blanks are kept, as they belong to the value.
  std::string Text(const xmlNode* node) const {
    std::string text;
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
        if (child->content) text += reinterpret_cast<const char*>(child->content);
      } else if (child->type != XML_COMMENT_NODE) {
        Refuse(fLabel, "an element or entity inside a value", child->line);
      }
    }
    return text;
  }

  nlohmann::json Value(const xmlNode* node, std::size_t depth) const {
    if (depth > kMaxDepth) Refuse(fLabel, "nested too deeply", node->line);
    const std::string name = reinterpret_cast<const char*>(node->name);
    if (name == "o") {
      nlohmann::json object = nlohmann::json::object();
      for (const xmlNode* child : Elements(node)) {
        if (!HasAttribute(child, "k")) Refuse(fLabel, "a member without a key", child->line);
        const std::string key = Attribute(child, "k");
        // Checked before the assignment, which would otherwise replace the earlier member without
        // notice.
        if (object.contains(key)) Refuse(fLabel, "duplicate key " + key, child->line);
        object[key] = Value(child, depth + 1);
      }
      return object;
    }
    if (name == "a") {
      nlohmann::json array = nlohmann::json::array();
      for (const xmlNode* child : Elements(node)) array.push_back(Value(child, depth + 1));
      return array;
    }
    const std::string text = Text(node);
    if (name == "s") return nlohmann::json(Attribute(node, "enc") == "hex" ? Unhex(text, node) : text);
    if (name == "b") {
      if (text == "true" || text == "false") return text == "true";
      Refuse(fLabel, "not a yes/no value: " + text, node->line);
    }
    if (name == "z") return nullptr;
    if (name == "n") {
      // With exceptions off, malformed text gives a discarded value; that and valid JSON of
      // another type, such as true, both fail is_number.
      nlohmann::json number = nlohmann::json::parse(text, nullptr, false);
      if (!number.is_number()) Refuse(fLabel, "not a number: " + text, node->line);
      return number;
    }
    Refuse(fLabel, "an unknown element <" + name + ">", node->line);
  }

 private:
  // Reverses Hex, two digits to a byte: "ff" is 15 * 16 + 15 = 255. Only lowercase digits are
  // taken, as Hex writes them.
  std::string Unhex(const std::string& text, const xmlNode* node) const {
    auto digit = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      Refuse(fLabel, "not hexadecimal", node->line);
    };
    // An even length keeps the i + 1 below inside the text.
    if (text.size() % 2) Refuse(fLabel, "not hexadecimal", node->line);
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) bytes += static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1]));
    return bytes;
  }

  const std::string& fLabel;
};

// Frees the libxml2 tree however ReadTree ends, including by a throw.
struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

// The extension is compared in lower case, so ".LYML" matches too.
bool LymlFile::IsLymlPath(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".lyml";
}

std::string LymlFile::Write(const Document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lyml version=\"" + std::to_string(kVersion) + "\">\n";
  WriteValue(DocumentJsonWriter::Write(document), nullptr, 1, out);
  out += "</lyml>\n";
  return out;
}

nlohmann::json LymlFile::ReadTree(const std::string& text, const std::string& fileLabel) {
  // Tested before parsing; the limit also keeps the size within the int that xmlReadMemory takes.
  if (text.size() > kMaxBytes) Refuse(fileLabel, "larger than 512 MB");
  // No network, no entity expansion, no DTD loading, no external files.
  const int options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
  std::unique_ptr<xmlDoc, DocFree> doc(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options));
  if (!doc) {
    const xmlError* error = xmlGetLastError();
    throw DocumentFileError(DocumentFileError::Kind::Syntax, fileLabel, "",
                            error && error->message ? std::string(error->message) : "not XML",
                            error ? error->line : 0);
  }
  if (doc->intSubset || doc->extSubset) Refuse(fileLabel, "a document type declaration is not allowed");
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || std::string(reinterpret_cast<const char*>(root->name)) != "lyml")
    Refuse(fileLabel, "not an LYML file (no <lyml> element)");
  const std::string version = Attribute(root, "version");
  // Compared as text, so a missing version, read as "", is refused as well.
  if (version != std::to_string(kVersion)) Refuse(fileLabel, "LYML version " + version + " is not known");
  TreeReader reader(fileLabel);
  const std::vector<const xmlNode*> elements = reader.Elements(root);
  if (elements.size() != 1 || std::string(reinterpret_cast<const char*>(elements[0]->name)) != "o")
    Refuse(fileLabel, "<lyml> must hold one <o> element", root->line);
  return reader.Value(elements[0], 1);
}

}  // namespace layoria::doc
