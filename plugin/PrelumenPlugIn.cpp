/*
 * Stores the plug-in's ID on load and hands the host its one plug-in object.
 */
#include "plugin/PrelumenPlugIn.h"

#include "plugin/PrelumenIDs.h"

constinit uint32 gPlugInID = 0;

bool16 PrelumenPlugIn::Load(ISession* session) {
  gPlugInID = kPrelumenPluginID;
  return PlugIn::Load(session);
}

IPlugIn* GetPlugIn() {
  static PrelumenPlugIn thePlugIn;
  return &thePlugIn;
}
