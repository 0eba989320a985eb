/*
 * Checks widget nodes held as JSON and turns their values into the byte streams that the widget's
 * implementations read. Both jobs use the same writers: Validate walks the whole tree and writes
 * each node into a scratch stream just to test the values, while StreamFor keeps the bytes of one
 * interface of one node. The converters throw a Failure at the first bad value, and the public
 * functions turn it into a false, an empty result or an invalid class. Validate comes first,
 * because StreamFor gives no reason when it fails and relies on the shape of "interfaceData" being
 * right.
 */
#include "layoria/ui/WidgetResource.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "host/core/MemoryStream.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/UIIDs.h"
#include "layoria/core/Application.h"
#include "layoria/core/ClassRegistry.h"

namespace layoria {

using nlohmann::json;

namespace {

// Thrown by value and not derived from std::exception, so a handler has to name this type or catch
// everything.
struct Failure {
  std::string fText;
};

// Being [[noreturn]], it lets a converter end in a call to it without a return value after it. An
// empty |where| is the root node and is shown as "/".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw Failure{(where.empty() ? std::string("/") : where) + ": " + what};
}

// For messages only, without padding: 4660 becomes "0x1234".
std::string Hex(uint32 id) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << id;
  return out.str();
}

// IDs are numbers, or "0x..." texts; a "#Name" left in a view means that
// the resources were not compiled.
uint32 ToID(const json& value, const std::string& where) {
  if (value.is_number_integer()) {
    // Read as uint64, -1 would turn into a huge number and be reported as out of range, so the
    // sign is looked at first.
    if (!value.is_number_unsigned() && value.get<int64>() < 0) Fail(where, "an ID cannot be negative");
    const uint64 n = value.get<uint64>();
    if (n > 0xFFFFFFFFull) Fail(where, "ID out of range");
    return static_cast<uint32>(n);
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (!text.empty() && text[0] == '#')
      Fail(where, "unresolved ID name " + text + " (compile the resources with lyrc)");
    std::size_t used = 0;
    uint64 n = 0;
    try {
      // Base 0 lets the prefix choose: "0x1F" and "31" both give 31, and a leading 0 means octal.
      // |used| receives the number of characters read, so "12ab" stops at 2 of 4 and is refused
      // below.
      n = std::stoull(text, &used, 0);
    } catch (...) {
      // A text that is no number, or too large for 64 bits, throws; 0 can't equal the length of a
      // non-empty text, so the test below refuses it.
      used = 0;
    }
    if (used == text.size() && !text.empty() && n <= 0xFFFFFFFFull) return static_cast<uint32>(n);
    Fail(where, "expected an ID, found \"" + text + "\"");
  }
  // Reached by every other JSON type, and by numbers with a fraction part such as 5.0.
  Fail(where, "expected an ID (a number or \"0x...\")");
}

int64 ToInteger(const json& value, const std::string& where, int64 low, int64 high) {
  if (!value.is_number_integer()) Fail(where, "expected a whole number");
  // An unsigned value above INT64_MAX would come out negative as int64. Held at INT64_MAX, it
  // still fails the test against any lower |high|.
  const int64 n = value.is_number_unsigned() && value.get<uint64>() > uint64(INT64_MAX) ? INT64_MAX : value.get<int64>();
  // Both bounds are allowed values themselves.
  if (n < low || n > high) Fail(where, "value " + value.dump() + " is out of range");
  return n;
}

ZmReal ToReal(const json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number");
  const ZmReal r = value.get<double>();
  // JSON text can't express NaN or infinity, but a value built in code can. A NaN would slip
  // through the order tests in ToRect and of the edit box limits, since its comparisons are false.
  if (!std::isfinite(r)) Fail(where, "expected a finite number");
  return r;
}

bool ToBool(const json& value, const std::string& where) {
  if (!value.is_boolean()) Fail(where, "expected true or false");
  return value.get<bool>();
}

// The reference points into |value| and lasts only as long as that does.
const std::string& ToText(const json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected text");
  return value.get_ref<const std::string&>();
}

ZmRect ToRect(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 4) Fail(where, "expected [left, top, right, bottom]");
  ZmRect r(ToReal(value[0], where + "/0"), ToReal(value[1], where + "/1"), ToReal(value[2], where + "/2"),
           ToReal(value[3], where + "/3"));
  // Equal edges pass, so [10, 10, 10, 30] is a valid rectangle of no width.
  if (r.Right() < r.Left() || r.Bottom() < r.Top()) Fail(where, "right and bottom must not lie before left and top");
  return r;
}

FrameBinding ToBinding(const json& value, const std::string& where) {
  // A number is taken as the raw flag bits, in the full range of 32 bits.
  if (value.is_number()) return static_cast<FrameBinding>(ToInteger(value, where, 0, 0xFFFFFFFF));
  if (!value.is_array()) Fail(where, "expected a number or a list of \"left\", \"right\", \"top\", \"bottom\"");
  // An empty list stays at kBindNone, which differs from a missing "binding" key: WriteHostFields
  // then uses left and top. Naming a side twice changes nothing.
  FrameBinding binding = kBindNone;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string& name = ToText(value[i], where + "/" + std::to_string(i));
    if (name == "left") binding |= kBindLeft;
    else if (name == "right") binding |= kBindRight;
    else if (name == "top") binding |= kBindTop;
    else if (name == "bottom") binding |= kBindBottom;
    else Fail(where + "/" + std::to_string(i), "unknown binding \"" + name + "\"");
  }
  return binding;
}

ZmJustification ToJustification(const json& value, const std::string& where) {
  // As a number, any 16-bit value passes, not just the three that have names; the field is written
  // as an int16.
  if (value.is_number()) return static_cast<ZmJustification>(ToInteger(value, where, kMinInt16, kMaxInt16));
  const std::string& name = ToText(value, where);
  if (name == "left") return kJustifyLeft;
  if (name == "center") return kJustifyCenter;
  if (name == "right") return kJustifyRight;
  Fail(where, "expected \"left\", \"center\" or \"right\"");
}

int32 ToTriState(const json& value, const std::string& where) {
  // Numbers are stored unchanged, whereas the names go through the constants of
  // ITriStateControlData.
  if (value.is_number()) return static_cast<int32>(ToInteger(value, where, 0, 2));
  const std::string& name = ToText(value, where);
  if (name == "unselected") return ITriStateControlData::kUnselected;
  if (name == "mixed") return ITriStateControlData::kUnknown;
  if (name == "selected") return ITriStateControlData::kSelected;
  Fail(where, "expected \"selected\", \"unselected\" or \"mixed\"");
}

InterfaceFontID ToFont(const json& value, const std::string& where) {
  // Fonts are given by number only, and the number must also be one that InterfaceFonts knows.
  const auto id = static_cast<InterfaceFontID>(ToInteger(value, where, 0, kMaxInt32));
  if (!InterfaceFonts::IsInterfaceFont(id)) Fail(where, "no interface font " + std::to_string(id));
  return id;
}

// A typed value of "data" and "interfaceData": {"int32": 5}, {"key": "kFoo"} ...
void WriteTyped(const json& value, const std::string& where, IZmStream& out) {
  // Exactly one key, since the key is the type and its value the data. Several values need a list,
  // whose order fixes the order of the bytes.
  if (!value.is_object() || value.size() != 1)
    Fail(where, "expected one typed value such as {\"int32\": 5} (bool, int16, int32, int64, id, real, string, key, "
                "text, rect, point)");
  const std::string& type = value.begin().key();
  const json& v = value.begin().value();
  const std::string at = where + "/" + type;
  if (type == "bool") {
    bool b = ToBool(v, at);
    out.XferBool(b);
  } else if (type == "int16") {
    auto n = static_cast<int16>(ToInteger(v, at, kMinInt16, kMaxInt16));
    out.XferInt16(n);
  } else if (type == "int32") {
    auto n = static_cast<int32>(ToInteger(v, at, kMinInt32, kMaxInt32));
    out.XferInt32(n);
  } else if (type == "int64") {
    int64 n = ToInteger(v, at, INT64_MIN, INT64_MAX);
    out.XferInt64(n);
  } else if (type == "id") {
    ZmID id = ToID(v, at);
    out.XferID(id);
  } else if (type == "real") {
    ZmReal r = ToReal(v, at);
    out.XferReal(r);
  } else if (type == "string") {
    WideString s(ToText(v, at));
    out.XferWideString(s);
  } else if (type == "key" || type == "text") {
    // "key" and "text" differ only in this flag: the first is marked for translation, the second
    // stays as written.
    ZmString s(ToText(v, at), type == "key" ? ZmString::kTranslate : ZmString::kNoTranslate);
    out.XferZmString(s);
  } else if (type == "rect") {
    ZmRect r = ToRect(v, at);
    out.XferRect(r);
  } else if (type == "point") {
    if (!v.is_array() || v.size() != 2) Fail(at, "expected [x, y]");
    ZmPoint p(ToReal(v[0], at + "/0"), ToReal(v[1], at + "/1"));
    out.XferPoint(p);
  } else {
    Fail(where, "unknown value type \"" + type + "\"");
  }
}

// Neither a count nor the types are written here, so the reading implementation has to expect the
// same types in the same order. Values ahead of a bad one are already in |out| when the Failure is
// thrown.
void WriteTypedList(const json& list, const std::string& where, IZmStream& out) {
  if (!list.is_array()) Fail(where, "expected a list of typed values");
  for (std::size_t i = 0; i < list.size(); ++i) WriteTyped(list[i], where + "/" + std::to_string(i), out);
}

// Null means that the key is absent. A key with the JSON value null is still found, and the
// converters then refuse it.
const json* Find(const json& widget, const char* key) {
  auto it = widget.find(key);
  return it == widget.end() ? nullptr : &*it;
}

// Which interface reads each key of a widget node.
struct KeyInfo {
  const char* fName;
  InterfaceID fInterface;  // 0: no interface (structure)
};
// ValidateNode refuses a key that isn't listed here. A new key needs its entry here and code in
// WriteHostFields that reads it; if its interface is new too, kHostFields has to name it.
const KeyInfo kKeys[] = {
    {"class", 0},
    {"comment", 0},
    {"interfaceData", 0},
    {"widgetID", IID_ICONTROLVIEW},
    {"rsrcID", IID_ICONTROLVIEW},
    {"rsrcPlugin", IID_ICONTROLVIEW},
    {"frame", IID_ICONTROLVIEW},
    {"visible", IID_ICONTROLVIEW},
    {"enabled", IID_ICONTROLVIEW},
    {"binding", IID_ICONTROLVIEW},
    {"font", IID_ICONTROLVIEW},
    {"justify", IID_ICONTROLVIEW},
    {"data", IID_ICONTROLVIEW},
    {"text", IID_ITEXTCONTROLDATA},
    {"translate", IID_ITEXTCONTROLDATA},
    {"state", IID_ITRISTATECONTROLDATA},
    {"pressed", IID_IBOOLEANCONTROLDATA},
    {"items", IID_ISTRINGLISTCONTROLDATA},
    {"selected", IID_IDROPDOWNLISTCONTROLLER},
    {"maxLength", IID_IEDITBOXATTRIBUTES},
    {"limits", IID_IEDITBOXLIMITS},
    {"allPages", IID_IPAGERANGEDATA},
    {"tip", IID_ITIP},
    {"boolData", IID_IBOOLDATA},
    {"intData", IID_IINTDATA},
    {"stringData", IID_ISTRINGDATA},
    {"classID", IID_ICLASSIDDATA},
    {"children", IID_IPANELCONTROLDATA},
};

// Keep this in step with the cases of WriteHostFields. An interface with a case but no entry here
// gets no stream from StreamFor unless "interfaceData" names it; one with an entry but no case
// gets an empty stream.
const std::set<InterfaceID> kHostFields{
    IID_ICONTROLVIEW,          IID_ITEXTCONTROLDATA,  IID_ITRISTATECONTROLDATA, IID_IBOOLEANCONTROLDATA,
    IID_ISTRINGLISTCONTROLDATA, IID_IDROPDOWNLISTCONTROLLER, IID_IEDITBOXATTRIBUTES, IID_IEDITBOXLIMITS,
    IID_IPAGERANGEDATA,        IID_ITIP,              IID_IBOOLDATA,            IID_IINTDATA,
    IID_ISTRINGDATA,           IID_ICLASSIDDATA};

// The host's fields of |iid|, in the order its implementation reads them.
void WriteHostFields(InterfaceID iid, const json& w, PluginID owner, IZmStream& out) {
  const auto get = [&](const char* key) { return Find(w, key); };
  // Paths here start at the node itself, such as "/frame"; ValidateNode puts the node's own path
  // in front.
  const auto at = [](const char* key) { return std::string("/") + key; };
  switch (iid) {
    // Each fixed field is written even when its key is missing, with a default in its place,
    // because the reader finds fields by position alone. Changing the order or a type means
    // changing the implementation that reads it.
    case IID_ICONTROLVIEW: {
      ZmID widgetID = get("widgetID") ? ToID(*get("widgetID"), at("widgetID")) : kInvalidWidgetID;
      ZmID rsrcID = get("rsrcID") ? ToID(*get("rsrcID"), at("rsrcID")) : 0;
      // Without a key of its own the icon comes from the plug-in that owns the resource, with 0
      // standing for the host's own resources.
      ZmID rsrcPlugin = get("rsrcPlugin") ? ToID(*get("rsrcPlugin"), at("rsrcPlugin"))
                                          : (owner == kLayoriaHostPluginID ? 0 : owner);
      ZmRect frame = get("frame") ? ToRect(*get("frame"), at("frame")) : ZmRect();
      bool visible = get("visible") ? ToBool(*get("visible"), at("visible")) : true;
      bool enabled = get("enabled") ? ToBool(*get("enabled"), at("enabled")) : true;
      uint32 binding = get("binding") ? ToBinding(*get("binding"), at("binding")) : (kBindLeft | kBindTop);
      int32 font = get("font") ? ToFont(*get("font"), at("font")) : kDialogWindowFont;
      int16 justification = get("justify") ? ToJustification(*get("justify"), at("justify")) : kJustifyLeft;
      out.XferID(widgetID);
      out.XferID(rsrcID);
      out.XferID(rsrcPlugin);
      out.XferRect(frame);
      out.XferBool(visible);
      out.XferBool(enabled);
      out.XferUInt32(binding);
      out.XferInt32(font);
      out.XferInt16(justification);
      // These values vary in number and type from widget to widget, so they can only follow the
      // fixed fields.
      if (const json* data = get("data")) WriteTypedList(*data, at("data"), out);
      break;
    }
    case IID_ITEXTCONTROLDATA: {
      // Text counts as a translation key unless the widget says "translate": false.
      const bool translate = get("translate") ? ToBool(*get("translate"), at("translate")) : true;
      ZmString text(get("text") ? ToText(*get("text"), at("text")) : std::string(),
                    translate ? ZmString::kTranslate : ZmString::kNoTranslate);
      out.XferZmString(text);
      break;
    }
    case IID_ITRISTATECONTROLDATA: {
      int32 state = get("state") ? ToTriState(*get("state"), at("state")) : ITriStateControlData::kUnselected;
      out.XferInt32(state);
      break;
    }
    case IID_IBOOLEANCONTROLDATA: {
      bool pressed = get("pressed") ? ToBool(*get("pressed"), at("pressed")) : false;
      out.XferBool(pressed);
      break;
    }
    case IID_ISTRINGLISTCONTROLDATA: {
      const json* items = get("items");
      if (items && !items->is_array()) Fail(at("items"), "expected a list of texts");
      // The count goes ahead of the texts to tell the reader how many follow; a missing list and
      // an empty one both give 0.
      int32 count = items ? static_cast<int32>(items->size()) : 0;
      out.XferInt32(count);
      for (int32 i = 0; i < count; ++i) {
        ZmString item(ToText((*items)[i], at("items") + "/" + std::to_string(i)), ZmString::kTranslate);
        out.XferZmString(item);
      }
      break;
    }
    case IID_IDROPDOWNLISTCONTROLLER: {
      // -1 is the default as well as the lowest value accepted.
      int32 selected = get("selected") ? static_cast<int32>(ToInteger(*get("selected"), at("selected"), -1, kMaxInt32)) : -1;
      out.XferInt32(selected);
      break;
    }
    case IID_IEDITBOXATTRIBUTES: {
      int32 maxLength = get("maxLength") ? static_cast<int32>(ToInteger(*get("maxLength"), at("maxLength"), 0, kMaxInt32)) : 0;
      out.XferInt32(maxLength);
      break;
    }
    case IID_IEDITBOXLIMITS: {
      // "limits" may set any of these and leaves the rest: {"max": 10} keeps minimum 0, no check
      // and 2 decimals.
      ZmReal minimum = 0.0, maximum = 32000.0;
      bool check = false;
      int32 decimals = 2;
      if (const json* limits = get("limits")) {
        if (!limits->is_object()) Fail(at("limits"), "expected {\"min\": ..., \"max\": ..., \"check\": ..., \"decimals\": ...}");
        for (auto it = limits->begin(); it != limits->end(); ++it) {
          const std::string where = at("limits") + "/" + it.key();
          if (it.key() == "min") minimum = ToReal(it.value(), where);
          else if (it.key() == "max") maximum = ToReal(it.value(), where);
          else if (it.key() == "check") check = ToBool(it.value(), where);
          else if (it.key() == "decimals") decimals = static_cast<int32>(ToInteger(it.value(), where, 0, 15));
          else Fail(where, "unknown limit (min, max, check, decimals)");
        }
        // Compared after the loop, so defaults count as well: {"min": 40000} alone fails against
        // the default maximum of 32000. Equal limits pass.
        if (maximum < minimum) Fail(at("limits"), "max is below min");
      }
      out.XferReal(minimum);
      out.XferReal(maximum);
      out.XferBool(check);
      out.XferInt32(decimals);
      break;
    }
    case IID_IPAGERANGEDATA: {
      bool allPages = get("allPages") ? ToBool(*get("allPages"), at("allPages")) : false;
      out.XferBool(allPages);
      break;
    }
    case IID_ITIP: {
      ZmString tip(get("tip") ? ToText(*get("tip"), at("tip")) : std::string(), ZmString::kTranslate);
      out.XferZmString(tip);
      break;
    }
    case IID_IBOOLDATA: {
      bool value = get("boolData") ? ToBool(*get("boolData"), at("boolData")) : false;
      out.XferBool(value);
      break;
    }
    case IID_IINTDATA: {
      int32 value = get("intData") ? static_cast<int32>(ToInteger(*get("intData"), at("intData"), kMinInt32, kMaxInt32)) : 0;
      out.XferInt32(value);
      break;
    }
    case IID_ISTRINGDATA: {
      WideString value(get("stringData") ? ToText(*get("stringData"), at("stringData")) : std::string());
      out.XferWideString(value);
      break;
    }
    case IID_ICLASSIDDATA: {
      ZmID value = get("classID") ? ToID(*get("classID"), at("classID")) : kInvalidClass;
      out.XferID(value);
      break;
    }
    // Writing nothing is right for other interfaces: ValidateNode calls this for every binding of
    // a class, and StreamFor for interfaces that have only "interfaceData".
    default:
      break;
  }
}

// The "interfaceData" entry for |iid|, or null.
const json* InterfaceDataFor(const json& w, InterfaceID iid) {
  const json* list = Find(w, "interfaceData");
  if (!list) return nullptr;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    // Expects entries that ValidateNode has accepted, as at() throws the JSON library's own
    // exception for a missing key, not a Failure. IDs are compared as numbers, so "0x10" finds 16.
    if (ToID(entry.at("interface"), "/interfaceData/" + std::to_string(i) + "/interface") == iid) return &entry.at("data");
  }
  return nullptr;
}

bool ClassHas(const ClassRegistry& classes, ClassID cls, InterfaceID iid) {
  const auto& bindings = classes.ResolvedBindings(cls);
  return std::any_of(bindings.begin(), bindings.end(), [&](const auto& b) { return b.fInterface == iid; });
}

// Checks one node, then its children, and stops at the first fault. The class comes first, because
// which keys and interfaces are allowed depends on it.
void ValidateNode(const json& w, const ClassRegistry& classes, const std::string& where) {
  if (!w.is_object()) Fail(where, "expected a widget object");
  const json* cls = Find(w, "class");
  if (!cls) Fail(where, "missing \"class\"");
  const ClassID classID = ToID(*cls, where + "/class");
  if (!classes.IsDefined(classID)) Fail(where + "/class", "class " + Hex(classID) + " is not defined");
  if (!ClassHas(classes, classID, IID_ICONTROLVIEW))
    Fail(where + "/class", "class " + Hex(classID) + " has no IControlView: it is not a widget");
  if (!Find(w, "frame")) Fail(where, "missing \"frame\"");

  for (auto it = w.begin(); it != w.end(); ++it) {
    const KeyInfo* info = nullptr;
    for (const KeyInfo& k : kKeys)
      if (it.key() == k.fName) info = &k;
    if (!info) Fail(where + "/" + it.key(), "unknown widget key");
    // Keys with interface 0 fit every class. Others need a reader: "text" on a class without
    // ITextControlData is an error, where it would otherwise be dropped unnoticed.
    if (info->fInterface && !ClassHas(classes, classID, info->fInterface))
      Fail(where + "/" + it.key(), "class " + Hex(classID) + " has no interface " + Hex(info->fInterface) +
                                        " to take \"" + it.key() + "\"");
  }
  // Every host field of every interface of the class, to check the values.
  MemoryStream scratch;
  for (const auto& binding : classes.ResolvedBindings(classID)) {
    try {
      // Written only so that the converters run; the bytes are thrown away. The owner only affects
      // the default of "rsrcPlugin", so 0 will do here.
      WriteHostFields(binding.fInterface, w, 0, scratch);
    } catch (const Failure& failure) {
      // Joins the two paths: "/children/2" and "/frame: expected ..." become "/children/2/frame:
      // expected ...".
      throw Failure{where + failure.fText};
    }
  }
  if (const json* list = Find(w, "interfaceData")) {
    if (!list->is_array()) Fail(where + "/interfaceData", "expected a list of {\"interface\": ID, \"data\": [...]}");
    std::set<InterfaceID> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string at = where + "/interfaceData/" + std::to_string(i);
      const json& entry = (*list)[i];
      // Two members, both names present, leaves no room for a stray key.
      if (!entry.is_object() || !entry.contains("interface") || !entry.contains("data") || entry.size() != 2)
        Fail(at, "expected {\"interface\": ID, \"data\": [...]}");
      const InterfaceID iid = ToID(entry["interface"], at + "/interface");
      // InterfaceDataFor stops at the first match, so a second entry for the same interface would
      // never be read.
      if (!seen.insert(iid).second) Fail(at + "/interface", "interface " + Hex(iid) + " is given twice");
      if (iid == IID_ICONTROLVIEW) Fail(at + "/interface", "the view's own values go in \"data\"");
      if (!ClassHas(classes, classID, iid))
        Fail(at + "/interface", "class " + Hex(classID) + " has no interface " + Hex(iid));
      WriteTypedList(entry["data"], at + "/data", scratch);
    }
  }
  if (const json* children = Find(w, "children")) {
    if (!children->is_array()) Fail(where + "/children", "expected a list of widgets");
    // The path grows with the depth: the second child of the first child is
    // "/children/0/children/1".
    for (std::size_t i = 0; i < children->size(); ++i)
      ValidateNode((*children)[i], classes, where + "/children/" + std::to_string(i));
  }
}

}  // namespace

bool WidgetResource::Validate(const json& widget, const ClassRegistry& classes, const std::string& origin,
                              std::string* error) {
  try {
    ValidateNode(widget, classes, "");
    return true;
  } catch (const Failure& failure) {
    // |error| may be null, and it is left untouched when the tree is valid.
    if (error) *error = origin + ": " + failure.fText;
    return false;
  }
}

ClassID WidgetResource::ClassOf(const json& widget) {
  try {
    // Both a missing "class", which throws the JSON library's exception, and a bad ID, which
    // throws a Failure, end as kInvalidClass.
    return ToID(widget.at("class"), "/class");
  } catch (...) {
    return kInvalidClass;
  }
}

bool WidgetResource::HasHostFields(InterfaceID iid) { return kHostFields.count(iid) != 0; }

std::optional<std::vector<uint8_t>> WidgetResource::StreamFor(const json& widget, InterfaceID iid, PluginID owner) {
  const json* extra = nullptr;
  try {
    extra = InterfaceDataFor(widget, iid);
  } catch (const Failure&) {
    return std::nullopt;
  }
  // An interface with host fields gets a stream even if the widget has none of its keys: a text
  // widget without "text" still reads an empty string. Others get one only through
  // "interfaceData".
  if (!HasHostFields(iid) && !extra) return std::nullopt;
  MemoryStream out;
  try {
    WriteHostFields(iid, widget, owner, out);
    // Must follow the host's fields, since a derived implementation reads those first. The path
    // lacks the entry's index, which does no harm because the message is dropped below.
    if (extra) WriteTypedList(*extra, "/interfaceData", out);
  } catch (const Failure&) {
    return std::nullopt;  // Validate reports it
  }
  return out.TakeBuffer();
}

}  // namespace layoria
