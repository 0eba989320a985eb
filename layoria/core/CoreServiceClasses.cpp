/*
 * Fills in the boss classes the core services need, leaving alone any the registry already has, so
 * a definition made earlier wins. Each class goes through one local helper, which builds a
 * definition owned by the host plug-in and hands it to the registry.
 */
#include "layoria/core/CoreServiceClasses.h"

#include <string>

#include "host/core/CoreIDs.h"
#include "layoria/core/Application.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/core/CoreServiceImplIDs.h"

namespace layoria {

void CoreServiceClasses::DefineMissing(ClassRegistry& classes) {
  auto define = [&](ClassID id, const char* name, std::vector<InterfaceBinding> bindings) {
    // An existing definition is kept whole: interfaces listed here but absent from it are not
    // merged in.
    if (classes.IsDefined(id)) return;
    ClassDefinition definition;
    definition.fID = id;
    definition.fName = name;
    definition.fInterfaces = std::move(bindings);
    definition.fOwner = kLayoriaHostPluginID;
    std::string error;
    classes.Define(definition, &error);
  };
  // ISession first: its part is made first, so the others find it.
  define(kSessionBoss, "kSessionBoss",
         {{IID_ISESSION, kSessionImpl},
          {IID_IOBJECTMODEL, kSessionObjectModelImpl},
          {IID_ISERVICEREGISTRY, kSessionServiceRegistryImpl},
          {IID_ICOMMANDPROCESSOR, kSessionCommandProcessorImpl},
          {IID_ISUBJECT, kSubjectImpl},
          {IID_IPREFERENCES, kPreferencesImpl}});
  define(kApplicationBoss, "kApplicationBoss", {{IID_IAPPLICATION, kApplicationInfoImpl}, {IID_ISUBJECT, kSubjectImpl}});
  define(kUtilsBoss, "kUtilsBoss", {});
  define(kCommandBoss, "kCommandBoss", {});
}

}  // namespace layoria
