// Every boss class known to the object model, with inheritance resolved.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layoria/core/ClassDefinition.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API ClassRegistry {
public:
  // False (and |error| says why) when |definition| clashes with a class that
  // is already defined.
  bool Define(const ClassDefinition& definition, std::string* error);
  void AddIn(const ClassAddIn& addIn);

  bool IsDefined(ClassID cls) const { return fClasses.count(cls) != 0; }
  const ClassDefinition* Find(ClassID cls) const;
  std::optional<ClassID> FindByName(const std::string& name) const;
  // The bindings of |cls| with those of its ancestors and add-ins; a class's
  // own binding of an interface overrides its parent's. Empty for unknown
  // classes and for classes whose parent chain is broken or circular.
  const std::vector<InterfaceBinding>& ResolvedBindings(ClassID cls) const;
  bool IsDerivedFrom(ClassID cls, ClassID ancestor) const;
  // The problems of the parent chains (unknown parent, cycle), one text each.
  std::vector<std::string> CheckParents() const;
  std::vector<ClassID> AllClasses() const;
  // The classes whose definition |owner|'s resource file gave.
  std::vector<ClassID> ClassesOf(PluginID owner) const;
  // Forgets the classes and add-ins of |owner| (its plug-in unloads).
  void RemoveOwner(PluginID owner);

private:
  std::map<ClassID, ClassDefinition> fClasses;
  std::map<ClassID, std::vector<ClassAddIn>> fAddIns;
  mutable std::map<ClassID, std::vector<InterfaceBinding>> fResolved;
};

}  // namespace layoria
