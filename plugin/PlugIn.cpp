/*
 * Hands the registered class and implementation records to the host's object model and answers
 * where the plug-in's resources are. LoadFactories walks lists that static initialisers have
 * filled, so it needs no list of classes of its own. The resource file is the one stored in
 * WBaseResourceAccess.
 */
#include "plugin/PlugIn.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/WBaseResourceAccess.h"

bool16 PlugIn::Load(ISession* session) {
  ZmAssert(session != nullptr, "PlugIn::Load - theSession != nil");
  return true;
}

LYFile PlugIn::GetResourceFile() const { return WBaseResourceAccess::GetResourceFileInfo().fFile; }

void PlugIn::LoadFactories(PluginID plugin, ISession* session) {
  ZmAssert(session != nullptr, "PlugIn::LoadFactories - theSession != nil");
  InterfacePtr<IObjectModel> objectModel(GetExecutionContextSession(), IID_IOBJECTMODEL);
  if (!objectModel) return;
  for (ClassRegistrationRecord* record = gClassRegistrationList; record; record = record->fNext)
    if (record->fFactory) objectModel->RegisterClassFactory(plugin, record->fClass, record->fFactory);
  // Records link in at the head, so within one source file the last registered is installed first.
  for (ImplementationFactoryRecord* record = gImplementationFactoryList; record; record = record->fNext)
    objectModel->InstallImplementationFactory(plugin, record->fImplementationID, record->fCreate, record->fDestroy,
                                              record->fSize, record->fPersist, record->fReserved1,
                                              record->fReserved2);
}
