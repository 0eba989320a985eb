// A resource file: boss classes, add-ins, 'VIEW' resources (widget trees),
// string tables per locale and icons, for the host or one plug-in.
//
// The file is JSON:
//   { "format": "layoria-resources", "version": 1,
//     "classes": [ { "id": ID, "name": "kFooBoss", "parent": ID,
//                    "interfaces": [ [IID, ImplID], ... ], "services": [ID, ...] } ],
//     "addins":  [ { "class": ID, "interfaces": [ [IID, ImplID], ... ] } ],
//     "views":   [ { "id": RsrcID, "locale": "en_US" (optional), "owner": PluginID (optional:
//                  the ID the view is found under, when not the file's owner), "widget": { ... } } ],
//     "strings": { "en_US": { "kKey": "text", ... }, "he_IL": { ... } },
//     "icons":   [ { "id": RsrcID, "png": "<base64>" } ],
//     "plugin":  { "id": PluginID, "name": "Prelumen" } }   (a plug-in's file only)
// An ID is a number or a "0x..." text. Resource sources (what lyrc reads)
// may also name an ID as "#Name" (resolved from the ID headers) and give an
// icon as "file": "path/relative/to/the/json".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/core/ClassDefinition.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

struct ViewResource {
  RsrcID fID = 0;
  std::string fLocale;  // empty: every locale
  nlohmann::json fWidget;
  // The plug-in ID the view is found under; 0: the file's owner. Lets the
  // host's resources hold views that plug-ins open under another ID.
  PluginID fOwner = 0;
};

struct IconResource {
  RsrcID fID = 0;
  std::string fPNG;  // the picture's bytes
};

class LAYORIA_API ResourceFile {
public:
  using IDNames = std::map<std::string, uint32>;
  // Far beyond any view's widget tree or any plug-in's resources.
  static constexpr std::size_t kMaxDepth = 128;
  static constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

  // Reads and validates a compiled resource file; on failure returns nothing
  // and |error| names the file and the place.
  static std::optional<ResourceFile> Load(const std::string& path, std::string* error);
  // Validates |document| (from |origin|, used in messages). With |names|,
  // "#Name" IDs are resolved; with |baseFolder|, icons may name files.
  static std::optional<ResourceFile> FromJSON(const nlohmann::json& document, const std::string& origin,
                                              const IDNames* names, const std::string& baseFolder,
                                              std::string* error);
  static std::optional<nlohmann::json> ParseText(const std::string& text, const std::string& origin,
                                                 std::string* error);

  // Adds everything of |other|; false with |error| when the two clash.
  bool Merge(const ResourceFile& other, std::string* error);
  nlohmann::json ToJSON() const;
  bool Save(const std::string& path, std::string* error) const;

  PluginID fPluginID = 0;  // 0 for the host's own file
  std::string fPluginName;
  std::vector<ClassDefinition> fClasses;
  std::vector<ClassAddIn> fAddIns;
  std::vector<ViewResource> fViews;
  std::map<std::string, std::map<std::string, std::string>> fStrings;  // locale -> key -> text
  std::vector<IconResource> fIcons;
};

namespace Base64 {
LAYORIA_API std::string Encode(const std::string& bytes);
LAYORIA_API std::optional<std::string> Decode(const std::string& text);
}  // namespace Base64

}  // namespace layoria
