// Reads typed values out of a resource's JSON, for the host services that
// take what concerns them from resource files (the panels and menus of
// 'VIEW' resources). A value that is absent reads as the fallback; a value
// that is there but malformed reads as the fallback too, and is reported as
// a debug assertion that names its place: the file, the resource and the
// JSON path.
//
//   ResourceReader menu(view.fWidget, origin + ": view " + std::to_string(view.fID));
//   for (const ResourceReader& item : menu.Array("children")) {
//     ActionID action = item.ID("widgetID", kInvalidActionID);
//     std::string label = item.String("text");
//   }
//   // "plugin.lyrsrc: view 2100: /children/3/widgetID: expected an ID (a number or "0x..." text), found "0xZZ""
//
// An ID is a number from 0 to 0xFFFFFFFF, or its text in decimal or in
// hexadecimal after "0x".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API ResourceReader {
public:
  // |node| (which must outlive the reader) at JSON path |path| within the
  // resource that |place| names ("FILE: view ID").
  explicit ResourceReader(const nlohmann::json& node, std::string place, std::string path = "");

  bool Has(const std::string& key) const;
  uint32 ID(const std::string& key, uint32 fallback = 0) const;
  std::string String(const std::string& key, const std::string& fallback = std::string()) const;
  int32 Int(const std::string& key, int32 fallback = 0) const;
  bool Bool(const std::string& key, bool fallback = false) const;
  // A reader for every element of the array |key|; none when it is absent
  // or not an array (then reported).
  std::vector<ResourceReader> Array(const std::string& key) const;

  const nlohmann::json& GetNode() const { return *fNode; }
  // The JSON path of |key| below this node ("/children/3/widgetID").
  std::string PathOf(const std::string& key) const;

  // |value| as an ID; nothing when it is not one.
  static std::optional<uint32> ParseID(const nlohmann::json& value);

private:
  // The member |key|, or null when it is absent (or this node is no object:
  // then reported).
  const nlohmann::json* Member(const std::string& key) const;
  void Report(const std::string& key, const std::string& expected, const nlohmann::json& found) const;

  const nlohmann::json* fNode;
  std::string fPlace;
  std::string fPath;
};

}  // namespace layoria
