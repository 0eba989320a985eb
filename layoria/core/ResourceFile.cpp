/*
 * Turns resource documents into ResourceFile objects and back. Load reads the file, ParseText
 * makes JSON of it and FromJSON hands that to a Reader, which checks each section while copying it
 * and stops at the first problem by throwing a Failure that FromJSON turns into an error text.
 * Sources may use ID names and icon files, for which FromJSON takes a name table and a folder;
 * Load passes neither, so a compiled file has to hold numbers and embedded pictures. Merge joins
 * several files into one, and Save writes the result in the form that Load accepts.
 */
#include "layoria/core/ResourceFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "layoria/core/AtomicWrite.h"
#include "layoria/core/JsonText.h"
#include "layoria/core/StateFolder.h"

namespace layoria {

using nlohmann::json;

namespace {
constexpr const char* kFormat = "layoria-resources";
constexpr int kVersion = 1;

// "#kFooWID": a '#' and then an identifier.
bool IsIDName(const std::string& text) {
  // A digit after '#' rules the name out, so a text such as "#1" is left alone. The cast matters
  // because isdigit and isalnum are undefined for negative char values.
  if (text.size() < 2 || text[0] != '#' || std::isdigit(static_cast<uchar>(text[1]))) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isalnum(static_cast<uchar>(c)) || c == '_'; });
}

// Thrown by Reader::Fail and caught in FromJSON, which puts the origin in front of the text.
struct Failure {
  std::string fText;
};

// Validation walks the document with a JSON pointer of where it is, so that
// every message names the place.
class Reader {
public:
  // |names| may be null and |baseFolder| empty; "#Name" IDs and icon files are then refused when
  // they are met. The table is not copied and must outlive the reader.
  Reader(const ResourceFile::IDNames* names, std::string baseFolder)
      : fNames(names), fBaseFolder(std::move(baseFolder)) {}

  // Being noreturn lets the callers below end a branch with it without a return value. The
  // document root has an empty pointer, which is shown as "/".
  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw Failure{(where.empty() ? std::string("/") : where) + ": " + what};
  }

  uint32 ID(const json& value, const std::string& where) const {
    if (value.is_number_unsigned()) {
      // Read as 64 bits first, so that 4294967296 is refused and not cut down to 0.
      auto number = value.get<uint64>();
      if (number > 0xFFFFFFFFull) Fail(where, "ID out of range");
      return static_cast<uint32>(number);
    }
    // The JSON parser stores non-negative integers as unsigned, and those were handled above; what
    // remains here is signed. A fraction such as 1.5 is no integer and gets the next message.
    if (value.is_number_integer()) Fail(where, "an ID cannot be negative");
    if (!value.is_string()) Fail(where, "expected an ID (a number, \"0x...\" or \"#Name\")");
    return IDFromText(value.get<std::string>(), where);
  }

  // Also used by ResolveNames, so that names in widgets and in ID fields are looked up in the same
  // way.
  uint32 IDFromText(const std::string& text, const std::string& where) const {
    if (!text.empty() && text[0] == '#') {
      if (!fNames) Fail(where, "unresolved ID name " + text);
      // The table holds names without their '#'.
      auto it = fNames->find(text.substr(1));
      if (it == fNames->end()) Fail(where, "unknown ID name " + text);
      return it->second;
    }
    std::size_t used = 0;
    uint64 number = 0;
    try {
      // Base 0 lets the prefix decide: "0x1F" is 31, "31" is 31 and "010" is 8.
      number = std::stoull(text, &used, 0);
    } catch (...) {
      // Reached when stoull finds no number or one beyond 64 bits. Fail throws from within the
      // handler, so this catch does not swallow the Failure.
      Fail(where, "expected an ID, found \"" + text + "\"");
    }
    // stoull stops at the first character it cannot use: "12abc" gives 12 with |used| at 2, and
    // comparing that with the length of 5 refuses it.
    if (used != text.size() || number > 0xFFFFFFFFull) Fail(where, "expected an ID, found \"" + text + "\"");
    return static_cast<uint32>(number);
  }

  // The reference points into |object|, so it is valid only while the document lives.
  static const json& Member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) Fail(where, std::string("missing \"") + key + "\"");
    return *it;
  }

  // Arguments are evaluated before the call, even when |ok| is true, so a message must not depend
  // on the check having failed.
  static void Expect(bool ok, const std::string& where, const std::string& what) {
    if (!ok) Fail(where, what);
  }

  std::vector<InterfaceBinding> Bindings(const json& list, const std::string& where) const {
    Expect(list.is_array(), where, "expected a list of [interface, implementation] pairs");
    std::vector<InterfaceBinding> bindings;
    std::set<InterfaceID> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string at = where + "/" + std::to_string(i);
      const json& pair = list[i];
      Expect(pair.is_array() && pair.size() == 2, at, "expected [interface, implementation]");
      // Braces evaluate from left to right, so a pair with two bad IDs is reported for its
      // interface.
      InterfaceBinding binding{ID(pair[0], at + "/0"), ID(pair[1], at + "/1")};
      // An interface may appear once for each list, while one implementation may serve several
      // interfaces.
      Expect(seen.insert(binding.fInterface).second, at, "interface bound twice in one class");
      bindings.push_back(binding);
    }
    return bindings;
  }

  // Replaces "#Name" texts anywhere in a widget tree by their numbers.
  json ResolveNames(const json& value, const std::string& where, std::size_t depth = 0) const {
    // Checked here as well as in ParseText because FromJSON also takes documents that were built
    // in another way; it bounds the recursion.
    if (depth >= ResourceFile::kMaxDepth)
      Fail(where, "nested deeper than " + std::to_string(ResourceFile::kMaxDepth) + " levels");
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      // The text becomes a number in the result. Every text shaped like a name is taken for one,
      // so "#Save" fails when the table lacks Save, while "#1 choice" passes through unchanged.
      if (IsIDName(text)) return IDFromText(text, where);
      return value;
    }
    if (value.is_array()) {
      json out = json::array();
      for (std::size_t i = 0; i < value.size(); ++i) out.push_back(ResolveNames(value[i], where + "/" + std::to_string(i), depth + 1));
      return out;
    }
    if (value.is_object()) {
      json out = json::object();
      // Only values are resolved; a key that looks like a name is kept as text.
      for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = ResolveNames(it.value(), where + "/" + it.key(), depth + 1);
      return out;
    }
    return value;
  }

  // "png" takes precedence: when it is present, "file" is not looked at, even if the embedded
  // picture is bad.
  std::string IconBytes(const json& icon, const std::string& where) const {
    if (auto png = icon.find("png"); png != icon.end()) {
      Expect(png->is_string(), where + "/png", "expected base64 text");
      auto bytes = Base64::Decode(png->get<std::string>());
      Expect(bytes.has_value(), where + "/png", "not valid base64");
      // The first eight bytes are the PNG signature, and at least one more must follow. Nothing
      // beyond that is examined.
      Expect(bytes->size() > 8 && bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") == 0, where + "/png", "not a PNG picture");
      return *bytes;
    }
    auto file = icon.find("file");
    Expect(file != icon.end() && file->is_string(), where, "an icon needs \"png\" or \"file\"");
    Expect(!fBaseFolder.empty(), where + "/file", "icon files can be named only in resource sources");
    // The name is joined to the folder of the source and not to the working directory.
    std::string path = fBaseFolder + "/" + file->get<std::string>();
    std::ifstream in(path, std::ios::binary);
    Expect(bool(in), where + "/file", "cannot read " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Expect(bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0, where + "/file", path + " is not a PNG picture");
    return bytes;
  }

  ResourceFile Read(const json& document) const {
    Expect(document.is_object(), "", "expected a JSON object");
    const json& format = Member(document, "format", "");
    // JSON values of different types compare unequal, so a "format" that is not text fails here
    // without a separate test.
    Expect(format == kFormat, "/format", std::string("expected \"") + kFormat + "\"");
    const json& version = Member(document, "version", "");
    Expect(version.is_number_integer(), "/version", "expected a number");
    Expect(version == kVersion, "/version",  // compared as numbers: no narrowing that wraps
           "version " + version.dump() + " is not supported (this host reads version " + std::to_string(kVersion) + ")");
    // Comes after the version check, so that a file of another version is reported as such and not
    // for a section this one lacks. A misspelled section would otherwise be ignored silently;
    // "comment" is accepted and not read.
    for (auto it = document.begin(); it != document.end(); ++it) {
      static const std::set<std::string> kKnown{"format", "version", "plugin", "classes", "addins", "views", "strings", "icons", "comment"};
      Expect(kKnown.count(it.key()) != 0, "/" + it.key(), "unknown section");
    }

    ResourceFile file;
    if (auto plugin = document.find("plugin"); plugin != document.end()) {
      Expect(plugin->is_object(), "/plugin", "expected an object with \"id\" and \"name\"");
      file.fPluginID = ID(Member(*plugin, "id", "/plugin"), "/plugin/id");
      // 0 stands for "no plug-in section" in fPluginID, in Merge as in ToJSON.
      Expect(file.fPluginID != 0, "/plugin/id", "plug-in ID 0 is reserved");
      if (auto name = plugin->find("name"); name != plugin->end()) {
        Expect(name->is_string(), "/plugin/name", "expected text");
        file.fPluginName = name->get<std::string>();
      }
    }
    if (auto classes = document.find("classes"); classes != document.end()) {
      Expect(classes->is_array(), "/classes", "expected a list");
      // Covers this document alone; Merge looks for classes that two files both define.
      std::set<ClassID> seen;
      for (std::size_t i = 0; i < classes->size(); ++i) {
        std::string at = "/classes/" + std::to_string(i);
        const json& entry = (*classes)[i];
        Expect(entry.is_object(), at, "expected an object");
        ClassDefinition definition;
        definition.fID = ID(Member(entry, "id", at), at + "/id");
        Expect(definition.fID != 0, at + "/id", "class ID 0 is reserved");
        Expect(seen.insert(definition.fID).second, at + "/id", "class defined twice");
        if (auto name = entry.find("name"); name != entry.end()) {
          Expect(name->is_string(), at + "/name", "expected text");
          definition.fName = name->get<std::string>();
        }
        if (auto parent = entry.find("parent"); parent != entry.end()) definition.fParent = ID(*parent, at + "/parent");
        // The parent is not looked up, so one that this document does not define is accepted.
        Expect(definition.fParent != definition.fID, at + "/parent", "a class cannot be its own parent");
        if (auto interfaces = entry.find("interfaces"); interfaces != entry.end())
          definition.fInterfaces = Bindings(*interfaces, at + "/interfaces");
        if (auto services = entry.find("services"); services != entry.end()) {
          Expect(services->is_array(), at + "/services", "expected a list of service IDs");
          // The order of the list is kept, and repeated services are not refused.
          for (std::size_t s = 0; s < services->size(); ++s)
            definition.fServices.push_back(ID((*services)[s], at + "/services/" + std::to_string(s)));
        }
        file.fClasses.push_back(std::move(definition));
      }
    }
    if (auto addins = document.find("addins"); addins != document.end()) {
      Expect(addins->is_array(), "/addins", "expected a list");
      for (std::size_t i = 0; i < addins->size(); ++i) {
        std::string at = "/addins/" + std::to_string(i);
        const json& entry = (*addins)[i];
        Expect(entry.is_object(), at, "expected an object");
        ClassAddIn addIn;
        addIn.fClass = ID(Member(entry, "class", at), at + "/class");
        // Required here, unlike in a class: an add-in without interfaces would add nothing.
        // Several add-ins may name the same class.
        addIn.fInterfaces = Bindings(Member(entry, "interfaces", at), at + "/interfaces");
        file.fAddIns.push_back(std::move(addIn));
      }
    }
    if (auto views = document.find("views"); views != document.end()) {
      Expect(views->is_array(), "/views", "expected a list");
      // A view is told apart by ID, locale and owner together: ID 5 without a locale and ID 5 for
      // "en_US" can stand side by side, but a second 5 for "en_US" with the same owner is refused.
      std::set<std::tuple<RsrcID, std::string, PluginID>> seen;
      for (std::size_t i = 0; i < views->size(); ++i) {
        std::string at = "/views/" + std::to_string(i);
        const json& entry = (*views)[i];
        Expect(entry.is_object(), at, "expected an object");
        ViewResource view;
        view.fID = ID(Member(entry, "id", at), at + "/id");
        if (auto locale = entry.find("locale"); locale != entry.end()) {
          Expect(locale->is_string(), at + "/locale", "expected a locale such as \"en_US\"");
          view.fLocale = locale->get<std::string>();
        }
        if (auto owner = entry.find("owner"); owner != entry.end()) {
          view.fOwner = ID(*owner, at + "/owner");
          Expect(view.fOwner != 0, at + "/owner", "plug-in ID 0 is reserved");
        }
        Expect(seen.insert({view.fID, view.fLocale, view.fOwner}).second, at + "/id", "view resource defined twice");
        const json& widget = Member(entry, "widget", at);
        Expect(widget.is_object(), at + "/widget", "expected a widget object");
        // The stored tree is a copy with numbers for names, so it depends on neither the document
        // nor the name table.
        view.fWidget = ResolveNames(widget, at + "/widget");
        file.fViews.push_back(std::move(view));
      }
    }
    if (auto strings = document.find("strings"); strings != document.end()) {
      Expect(strings->is_object(), "/strings", "expected an object of locales");
      for (auto locale = strings->begin(); locale != strings->end(); ++locale) {
        std::string at = "/strings/" + locale.key();
        Expect(locale.value().is_object(), at, "expected an object of key: text");
        // Created even when the locale has no entries, so an empty table survives a round through
        // ToJSON.
        auto& table = file.fStrings[locale.key()];
        for (auto entry = locale.value().begin(); entry != locale.value().end(); ++entry) {
          Expect(entry.value().is_string(), at + "/" + entry.key(), "expected text");
          table[entry.key()] = entry.value().get<std::string>();
        }
      }
    }
    if (auto icons = document.find("icons"); icons != document.end()) {
      Expect(icons->is_array(), "/icons", "expected a list");
      std::set<RsrcID> seen;
      for (std::size_t i = 0; i < icons->size(); ++i) {
        std::string at = "/icons/" + std::to_string(i);
        const json& entry = (*icons)[i];
        Expect(entry.is_object(), at, "expected an object");
        IconResource icon;
        icon.fID = ID(Member(entry, "id", at), at + "/id");
        Expect(seen.insert(icon.fID).second, at + "/id", "icon defined twice");
        // The bytes are stored in decoded form, so an icon looks the same afterwards whether it
        // came from "png" or "file".
        icon.fPNG = IconBytes(entry, at);
        file.fIcons.push_back(std::move(icon));
      }
    }
    return file;
  }

private:
  const ResourceFile::IDNames* fNames;
  std::string fBaseFolder;
};

}  // namespace

// Checks syntax and nesting only; the sections are checked later by FromJSON. Failures are given
// by line and column.
std::optional<json> ResourceFile::ParseText(const std::string& text, const std::string& origin, std::string* error) {
  json document;
  JsonText::Error failure;
  // The false turns off the refusal of repeated keys, which the preferences leave on.
  if (JsonText::Parse(text, JsonText::Options{kMaxDepth, false}, &document, &failure)) return document;
  if (error)
    *error = origin + ": line " + std::to_string(failure.line) + ", column " + std::to_string(failure.column) + ": " +
             failure.reason;
  return std::nullopt;
}

std::optional<ResourceFile> ResourceFile::Load(const std::string& path, std::string* error) {
  std::string text, why;
  // The null argument means that a missing file is not told apart: it is an error like any other.
  if (!StateFolder::ReadFile(path, &text, &why, nullptr, kMaxFileBytes)) {
    // Relies on |why| starting with the path, which is cut off so that it is not shown twice;
    // substr would throw on a shorter text.
    if (error) *error = path + ": cannot be read" + why.substr(path.size());  // "PATH: cannot be read: why"
    return std::nullopt;
  }
  auto document = ParseText(text, path, error);
  if (!document) return std::nullopt;
  return FromJSON(*document, path, nullptr, "", error);
}

// The one place where a Failure ends. A message then reads like "a.lyrsrc: /views/2/id: ID out of
// range".
std::optional<ResourceFile> ResourceFile::FromJSON(const json& document, const std::string& origin,
                                                   const IDNames* names, const std::string& baseFolder,
                                                   std::string* error) {
  try {
    return Reader(names, baseFolder).Read(document);
  } catch (const Failure& failure) {
    if (error) *error = origin + ": " + failure.fText;
    return std::nullopt;
  }
}

// Use the result only when this returns true: the plug-in ID and some strings may already have
// been taken over when a later conflict is found.
bool ResourceFile::Merge(const ResourceFile& other, std::string* error) {
  if (other.fPluginID) {
    // One side may lack an ID: the known one is kept or taken over. Only two different non-zero
    // IDs conflict.
    if (fPluginID && fPluginID != other.fPluginID) {
      if (error) *error = "two different plug-in IDs";
      return false;
    }
    fPluginID = other.fPluginID;
    // An empty name does not replace one that is already known.
    if (!other.fPluginName.empty()) fPluginName = other.fPluginName;
  }
  for (const ClassDefinition& incoming : other.fClasses)
    for (const ClassDefinition& existing : fClasses)
      if (existing.fID == incoming.fID) {
        if (error) *error = "class " + std::to_string(incoming.fID) + " (" + incoming.fName + ") is defined twice";
        return false;
      }
  // Compares the same three parts as the reader does within one file, so views for different
  // locales or owners can come from different files.
  for (const ViewResource& incoming : other.fViews)
    for (const ViewResource& existing : fViews)
      if (existing.fID == incoming.fID && existing.fLocale == incoming.fLocale && existing.fOwner == incoming.fOwner) {
        if (error) *error = "view resource " + std::to_string(incoming.fID) + " is defined twice";
        return false;
      }
  for (const IconResource& incoming : other.fIcons)
    for (const IconResource& existing : fIcons)
      if (existing.fID == incoming.fID) {
        if (error) *error = "icon " + std::to_string(incoming.fID) + " is defined twice";
        return false;
      }
  for (const auto& [locale, table] : other.fStrings) {
    auto& mine = fStrings[locale];
    for (const auto& [key, text] : table) {
      // The same key with the same text is harmless and may come from several files; different
      // texts would make the result depend on the merge order.
      if (mine.count(key) && mine[key] != text) {
        if (error) *error = "string \"" + key + "\" of " + locale + " is defined twice with different texts";
        return false;
      }
      mine[key] = text;
    }
  }
  // Lists are appended only after every conflict check has passed. Add-ins have no check, since
  // several may extend one class.
  fClasses.insert(fClasses.end(), other.fClasses.begin(), other.fClasses.end());
  fAddIns.insert(fAddIns.end(), other.fAddIns.begin(), other.fAddIns.end());
  fViews.insert(fViews.end(), other.fViews.begin(), other.fViews.end());
  fIcons.insert(fIcons.end(), other.fIcons.begin(), other.fIcons.end());
  return true;
}

// Writes IDs as numbers and pictures as base64, so the result needs no name table and no source
// folder. Optional members are left out when they are zero or empty.
json ResourceFile::ToJSON() const {
  json document = {{"format", kFormat}, {"version", kVersion}};
  // Left out for 0, because the reader refuses a plug-in section with that ID.
  if (fPluginID) document["plugin"] = {{"id", fPluginID}, {"name", fPluginName}};
  json classes = json::array();
  for (const ClassDefinition& definition : fClasses) {
    json interfaces = json::array();
    // The inner braces start with a number and so become a two-element array, the pair that
    // Bindings expects. Braces whose elements are all pairs led by a text, as in the entry below,
    // become an object.
    for (const InterfaceBinding& b : definition.fInterfaces) interfaces.push_back({b.fInterface, b.fImplementation});
    json entry = {{"id", definition.fID}, {"name", definition.fName}, {"interfaces", interfaces}};
    if (definition.fParent) entry["parent"] = definition.fParent;
    if (!definition.fServices.empty()) entry["services"] = definition.fServices;
    classes.push_back(entry);
  }
  document["classes"] = classes;
  json addins = json::array();
  for (const ClassAddIn& addIn : fAddIns) {
    json interfaces = json::array();
    for (const InterfaceBinding& b : addIn.fInterfaces) interfaces.push_back({b.fInterface, b.fImplementation});
    addins.push_back({{"class", addIn.fClass}, {"interfaces", interfaces}});
  }
  document["addins"] = addins;
  json views = json::array();
  for (const ViewResource& view : fViews) {
    json entry = {{"id", view.fID}, {"widget", view.fWidget}};
    if (!view.fLocale.empty()) entry["locale"] = view.fLocale;
    // An owner of 0 must not be written, since the reader refuses it.
    if (view.fOwner) entry["owner"] = view.fOwner;
    views.push_back(entry);
  }
  document["views"] = views;
  document["strings"] = fStrings;
  json icons = json::array();
  for (const IconResource& icon : fIcons) icons.push_back({{"id", icon.fID}, {"png", Base64::Encode(icon.fPNG)}});
  document["icons"] = icons;
  return document;
}

// The indent counts towards the size, because the text is measured as it will be written.
bool ResourceFile::Save(const std::string& path, std::string* error) const {
  // Never write what Load would refuse for its size.
  const std::string text = ToJSON().dump(1) + "\n";
  if (text.size() > kMaxFileBytes) {
    if (error)
      *error = path + ": too large: more than " + std::to_string(kMaxFileBytes) + " bytes; not written";
    return false;
  }
  return AtomicWrite::WriteFile(path, text, error);
}

namespace {
// The position of a character is its 6-bit value, so the order must match the ranges in
// Base64::Decode.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Three bytes become four characters: "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and
// gives "TWFu".
std::string Base64::Encode(const std::string& bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and their sign
    // bits would spill over the other bytes.
    uint32 n = (uchar(bytes[i]) << 16) | (uchar(bytes[i + 1]) << 8) | uchar(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
  }
  // One byte is left: its 8 bits fill two characters, the second padded with four zero bits. "M"
  // gives "TQ==".
  if (i + 1 == bytes.size()) {
    uint32 n = uchar(bytes[i]) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    // Two bytes are left: 16 bits fill three characters, the last padded with two zero bits. "Ma"
    // gives "TWE=".
    uint32 n = (uchar(bytes[i]) << 16) | (uchar(bytes[i + 1]) << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

// Strict: line breaks, spaces and missing padding are refused. An empty text is valid and gives an
// empty string, which is not the same as nullopt.
std::optional<std::string> Base64::Decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding is accepted only in the last two places of the last group. Once it has begun,
      // another character is refused, so "TQ=u" fails. In other places '=' has no value and fails
      // too.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++padding;
      } else if (padding || (v[k] = value(c)) < 0) {
        return std::nullopt;
      }
    }
    // Each value is below 64, so the four fill exactly 24 bits. "TQ==" gives 19, 16, 0 and 0,
    // which make 0x4D0000.
    uint32 n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += char((n >> 16) & 0xFF);
    // Each '=' takes one byte off the group: two leave just the first byte, one leaves two.
    if (padding < 2) out += char((n >> 8) & 0xFF);
    if (padding < 1) out += char(n & 0xFF);
  }
  return out;
}

}  // namespace layoria
