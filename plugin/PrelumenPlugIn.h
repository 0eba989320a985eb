// The preflight and packaging plug-in's object, handed to the host by
// GetPlugIn.
#pragma once

#include "plugin/PlugIn.h"

// The plug-in ID, stored when the plug-in loads; zero before.
extern uint32 gPlugInID;

class PrelumenPlugIn : public PlugIn {
public:
  bool16 Load(ISession* session) override;
};

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn();
