// The boss classes of the core services, for an object model whose
// resources do not define them:
//   kSessionBoss      ISession, IObjectModel, IServiceRegistry,
//                     ICommandProcessor, ISubject, IPreferences
//   kApplicationBoss  IApplication, ISubject
//   kUtilsBoss        (nothing: utilities add themselves in)
//   kCommandBoss      (nothing: the parent of command classes)
#pragma once

namespace layoria {

class ClassRegistry;

namespace CoreServiceClasses {
// Defines each of the classes above that |classes| does not define yet.
void DefineMissing(ClassRegistry& classes);
}  // namespace CoreServiceClasses

}  // namespace layoria
