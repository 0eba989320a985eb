// The plug-in object's common behaviour: the load sequence and the
// installation of the implementation factories.
#pragma once

#include "host/core/IPlugIn.h"

class PlugIn : public IPlugIn {
public:
  bool16 Load(ISession* session) override;
  bool16 IsEnabled() const override { return true; }
  bool16 IsRequired() const override { return false; }
  bool16 CanUnload() const override { return true; }
  void AppShutdown() override {}

  PluginID GetPluginID() const override { return fPluginID; }
  void SetPluginID(PluginID id) override { fPluginID = id; }
  LYFile GetResourceFile() const override;
  void LoadFactories(PluginID plugin, ISession* session) override;

  ~PlugIn() override = default;

private:
  uint32 fPluginID = 0;
};
