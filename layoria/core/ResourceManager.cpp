/*
 * Loads resource files for an owner and answers look-ups of views and icons. LoadFile lets
 * ResourceFile validate the file; Apply then gives classes and add-ins to the ClassRegistry,
 * stores views and icons, and passes the whole file to the consumers. Consumers are shared by the
 * process and see only files applied after they register.
 */
#include "layoria/core/ResourceManager.h"

#include "layoria/core/ObjectModel.h"

namespace {
std::vector<ResourceManager::Consumer>& Consumers() {
  // Created on first use, so registrars can add to it during static initialisation, whatever order
  // the source files are initialised in.
  static std::vector<ResourceManager::Consumer> consumers;
  return consumers;
}
}  // namespace

void ResourceManager::AddConsumer(Consumer consumer) { Consumers().push_back(std::move(consumer)); }

bool ResourceManager::LoadFile(PluginID owner, const std::string& path, std::string* error) {
  auto file = ResourceFile::Load(path, error);
  if (!file) return false;
  if (!Apply(owner, *file, path, error)) return false;
  fLoadedFiles.push_back(path);
  return true;
}

bool ResourceManager::Apply(PluginID owner, const ResourceFile& file, const std::string& origin, std::string* error) {
  ClassRegistry& classes = fObjectModel.GetClasses();
  // Check every clash before anything is defined, so that a refused file
  // leaves no trace.
  for (const ClassDefinition& definition : file.fClasses)
    if (classes.IsDefined(definition.fID)) {
      if (error) *error = origin + ": class " + definition.fName + " is already defined by another resource file";
      return false;
    }
  // Iterates over copies, because the owner has to be filled in and |file| is const.
  for (ClassDefinition definition : file.fClasses) {
    definition.fOwner = owner;
    classes.Define(definition, nullptr);
  }
  for (ClassAddIn addIn : file.fAddIns) {
    addIn.fOwner = owner;
    classes.AddIn(addIn);
  }
  auto& views = fViews[owner];
  views.insert(views.end(), file.fViews.begin(), file.fViews.end());
  for (const IconResource& icon : file.fIcons) fIcons[{owner, icon.fID}] = icon.fPNG;
  for (const Consumer& consumer : Consumers()) consumer(owner, file);
  return true;
}

const nlohmann::json* ResourceManager::FindView(PluginID owner, RsrcID id, const std::string& locale) const {
  auto it = fViews.find(owner);
  if (it == fViews.end()) return nullptr;
  const nlohmann::json* general = nullptr;
  for (const ViewResource& view : it->second) {
    if (view.fID != id) continue;
    // An exact locale wins at once, wherever it stands in the list. The pointer leads into fViews,
    // so a later Apply for this owner may invalidate it.
    if (view.fLocale == locale) return &view.fWidget;
    if (view.fLocale.empty()) general = &view.fWidget;
  }
  return general;
}

const std::string* ResourceManager::FindIcon(PluginID owner, RsrcID id) const {
  auto it = fIcons.find({owner, id});
  return it == fIcons.end() ? nullptr : &it->second;
}

const std::string* ResourceManager::FindIconAnywhere(RsrcID id) const {
  // The map is ordered by owner first, so the lowest owner ID with this icon wins.
  for (const auto& [key, png] : fIcons)
    if (key.second == id) return &png;
  return nullptr;
}
