// File names inside a package folder, taken from names a document gives
// (link file names, font file names, the instructions file's name). A name
// is reduced to one plain file name that cannot leave its folder: no
// folders, no "." or "..", no control characters, bounded in length; and
// each folder's names are distinct, also where the file system ignores
// case ("photo.png", "photo (2).png").
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::package {

class LAYORIA_API PackageNames {
 public:
  // |fallback| when nothing of |name| is left.
  static std::string Clean(std::string_view name, std::string_view fallback);

  // Reserves a name no other file of this folder has.
  std::string Take(std::string_view name, std::string_view fallback = "file");
  void Reserve(std::string_view name);

 private:
  std::set<std::string> fTaken;  // folded to lower case
};

}  // namespace layoria::package
