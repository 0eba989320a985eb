/*
 * Keeps class definitions and add-ins by class ID and flattens a class's chain of ancestors into
 * one list of interface bindings on demand. A successful Define, AddIn and RemoveOwner drop the
 * whole cache of flattened lists, since one class can feed many descendants; ResolvedBindings
 * refills it class by class. Definitions may arrive in any order, because a parent is looked up
 * only when a chain is walked.
 */
#include "layoria/core/ClassRegistry.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace layoria {

namespace {
std::string Hex(ClassID id) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << id;
  return out.str();
}

// Holds the list to one binding per interface. A later binding replaces the implementation in
// place, so the interface keeps its first position.
void Bind(std::vector<InterfaceBinding>& into, const InterfaceBinding& binding) {
  auto it = std::find_if(into.begin(), into.end(),
                         [&](const InterfaceBinding& b) { return b.fInterface == binding.fInterface; });
  if (it != into.end())
    it->fImplementation = binding.fImplementation;
  else
    into.push_back(binding);
}
}  // namespace

bool ClassRegistry::Define(const ClassDefinition& definition, std::string* error) {
  auto existing = fClasses.find(definition.fID);
  if (existing != fClasses.end()) {
    if (error)
      *error = "class " + Hex(definition.fID) + " (" + definition.fName + ") is already defined as " +
               existing->second.fName;
    return false;
  }
  fClasses.emplace(definition.fID, definition);
  fResolved.clear();
  return true;
}

void ClassRegistry::AddIn(const ClassAddIn& addIn) {
  fAddIns[addIn.fClass].push_back(addIn);
  fResolved.clear();
}

const ClassDefinition* ClassRegistry::Find(ClassID cls) const {
  auto it = fClasses.find(cls);
  return it == fClasses.end() ? nullptr : &it->second;
}

std::optional<ClassID> ClassRegistry::FindByName(const std::string& name) const {
  for (const auto& [id, definition] : fClasses)
    if (definition.fName == name) return id;
  return std::nullopt;
}

// The result refers into the cache, whose map nodes stay put as others are added, so it holds
// until the next change of the registry clears the cache.
const std::vector<InterfaceBinding>& ClassRegistry::ResolvedBindings(ClassID cls) const {
  static const std::vector<InterfaceBinding> kNone;
  if (auto cached = fResolved.find(cls); cached != fResolved.end()) return cached->second;

  // The chain from the root ancestor down to |cls|.
  std::vector<const ClassDefinition*> chain;
  std::set<ClassID> seen;
  for (ClassID at = cls; at != kInvalidClass;) {
    const ClassDefinition* definition = Find(at);
    // A chain that breaks or loops gives no bindings at all, not even those of the part already
    // walked, and the empty result is not cached.
    if (!definition || !seen.insert(at).second) return kNone;
    chain.push_back(definition);
    at = definition->fParent;
  }
  std::vector<InterfaceBinding> bindings;
  // Root first, so that later bindings win: if the parent binds interface 5 to implementation 10
  // and |cls| binds it to 20, the list ends with 5 bound to 20. Add-ins follow their class's own
  // bindings and override them, but a descendant overrides both.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const InterfaceBinding& binding : (*it)->fInterfaces) Bind(bindings, binding);
    if (auto addIns = fAddIns.find((*it)->fID); addIns != fAddIns.end())
      for (const ClassAddIn& addIn : addIns->second)
        for (const InterfaceBinding& binding : addIn.fInterfaces) Bind(bindings, binding);
  }
  return fResolved.emplace(cls, std::move(bindings)).first->second;
}

bool ClassRegistry::IsDerivedFrom(ClassID cls, ClassID ancestor) const {
  std::set<ClassID> seen;
  for (ClassID at = cls; at != kInvalidClass && seen.insert(at).second;) {
    // Compared before the lookup, so a class counts as derived from itself even when it is not
    // defined.
    if (at == ancestor) return true;
    const ClassDefinition* definition = Find(at);
    if (!definition) return false;
    at = definition->fParent;
  }
  return false;
}

std::vector<std::string> ClassRegistry::CheckParents() const {
  std::vector<std::string> problems;
  for (const auto& [id, definition] : fClasses) {
    std::set<ClassID> seen{id};
    for (ClassID at = definition.fParent; at != kInvalidClass;) {
      const ClassDefinition* parent = Find(at);
      if (!parent) {
        problems.push_back("class " + definition.fName + " (" + Hex(id) + ") has an unknown ancestor " + Hex(at));
        break;
      }
      if (!seen.insert(at).second) {
        problems.push_back("class " + definition.fName + " (" + Hex(id) + ") inherits from itself");
        break;
      }
      at = parent->fParent;
    }
  }
  for (const auto& [cls, addIns] : fAddIns)
    if (!IsDefined(cls)) problems.push_back("add-in for unknown class " + Hex(cls));
  return problems;
}

std::vector<ClassID> ClassRegistry::ClassesOf(PluginID owner) const {
  std::vector<ClassID> ids;
  for (const auto& [id, definition] : fClasses)
    if (definition.fOwner == owner) ids.push_back(id);
  return ids;
}

void ClassRegistry::RemoveOwner(PluginID owner) {
  std::erase_if(fClasses, [owner](const auto& entry) { return entry.second.fOwner == owner; });
  for (auto& [cls, addIns] : fAddIns) std::erase_if(addIns, [owner](const ClassAddIn& a) { return a.fOwner == owner; });
  // An entry without add-ins must go too, or CheckParents would report an add-in for a class that
  // has none left.
  std::erase_if(fAddIns, [](const auto& entry) { return entry.second.empty(); });
  fResolved.clear();
}

std::vector<ClassID> ClassRegistry::AllClasses() const {
  std::vector<ClassID> ids;
  for (const auto& [id, definition] : fClasses) ids.push_back(id);
  return ids;
}

}  // namespace layoria
