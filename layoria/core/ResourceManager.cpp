#include "layoria/core/ResourceManager.h"

#include <set>

#include <algorithm>

#include "host/core/CoreIDs.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/Session.h"
#include "layoria/core/StringTables.h"

namespace layoria {

namespace {
// Utilities of the utilities boss that a resource file adds: the running
// session's boss has only those its class had when it was made.
bool AddsUtilities(const std::vector<ClassAddIn>& addIns) {
  return std::any_of(addIns.begin(), addIns.end(), [](const ClassAddIn& a) { return a.fClass == kUtilsBoss; });
}

void RemakeUtilities() {
  if (Session* session = Session::Current()) session->RemakeUtilsBoss();
}
}  // namespace

ResourceManager::~ResourceManager() {
  while (!fOwners.empty()) RemoveOwner(fOwners.back());
}

bool ResourceManager::LoadFile(PluginID owner, const std::string& path, std::string* error) {
  auto file = ResourceFile::Load(path, error);
  if (!file) return false;
  if (!Apply(owner, *file, path, error)) return false;
  fLoadedFiles.emplace_back(owner, path);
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
  if (!HasOwner(owner)) fOwners.push_back(owner);
  for (ClassDefinition definition : file.fClasses) {
    definition.fOwner = owner;
    classes.Define(definition, nullptr);
  }
  for (ClassAddIn addIn : file.fAddIns) {
    addIn.fOwner = owner;
    classes.AddIn(addIn);
  }
  if (AddsUtilities(file.fAddIns)) RemakeUtilities();
  // A view that names its own owner is found under that ID (and goes with
  // the file's owner: see RemoveOwner).
  for (const ViewResource& view : file.fViews) {
    fViews[view.fOwner ? view.fOwner : owner].push_back(view);
    if (view.fOwner && view.fOwner != owner) fLentOwners.emplace(view.fOwner, owner);
  }
  for (const IconResource& icon : file.fIcons) fIcons[{owner, icon.fID}] = icon.fPNG;
  for (const auto& [locale, table] : file.fStrings) StringTables::Instance().AddTable(locale, table, owner);
  if (RunContext* context = RunContext::Current()) context->AddResources(owner, file, origin);
  return true;
}

void ResourceManager::RemoveOwner(PluginID owner) {
  if (!HasOwner(owner)) return;
  std::erase(fOwners, owner);
  if (RunContext* context = RunContext::Current()) context->RemoveOwner(owner);
  StringTables::Instance().RemoveOwner(owner);
  fViews.erase(owner);
  for (auto it = fLentOwners.begin(); it != fLentOwners.end();)
    if (it->second == owner) {
      fViews.erase(it->first);
      it = fLentOwners.erase(it);
    } else {
      ++it;
    }
  std::erase_if(fIcons, [owner](const auto& entry) { return entry.first.first == owner; });
  std::erase_if(fLoadedFiles, [owner](const auto& entry) { return entry.first == owner; });
  ClassRegistry& classes = fObjectModel.GetClasses();
  if (ServiceRegistry* services = ServiceRegistry::Current())
    for (ClassID cls : classes.ClassesOf(owner)) services->RemoveProviderClass(cls);
  classes.RemoveOwner(owner);
  // The owner's utilities go now, while its implementations can still be destroyed.
  RemakeUtilities();
}

bool ResourceManager::HasOwner(PluginID owner) const {
  return std::find(fOwners.begin(), fOwners.end(), owner) != fOwners.end();
}

std::vector<std::string> ResourceManager::LoadedFiles() const {
  std::vector<std::string> paths;
  for (const auto& [owner, path] : fLoadedFiles) paths.push_back(path);
  return paths;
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

std::vector<std::pair<PluginID, RsrcID>> ResourceManager::ListViews() const {
  std::set<std::pair<PluginID, RsrcID>> views;
  for (const auto& [owner, list] : fViews)
    for (const ViewResource& view : list) views.emplace(owner, view.fID);
  return {views.begin(), views.end()};
}

}  // namespace layoria
