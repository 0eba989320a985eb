// What the host asks of a plug-in library: the object that GetPlugIn hands
// over, its load sequence, and where its resources are.
#pragma once

#include "host/core/LYFile.h"
#include "host/core/ZmTypes.h"

class ISession;

class IPlugIn {
public:
  // Called once after the host has set the plug-in ID; true when the
  // plug-in may stay loaded.
  virtual bool16 Load(ISession* session) = 0;
  // Whether the plug-in takes part in the session (asked after Load).
  virtual bool16 IsEnabled() const = 0;
  // Whether the plug-in must be loaded before others.
  virtual bool16 IsRequired() const = 0;
  // Whether the library may be unloaded when the host shuts down.
  virtual bool16 CanUnload() const = 0;
  // Sent when the host shuts down.
  virtual void AppShutdown() = 0;

  virtual PluginID GetPluginID() const = 0;
  virtual void SetPluginID(PluginID id) = 0;
  // The file the host reads the plug-in's resources from: the library's own
  // file; the compiled resource file beside it has the same base name and
  // the extension ".lyrsrc".
  virtual LYFile GetResourceFile() const = 0;
  virtual void LoadFactories(PluginID plugin, ISession* session) = 0;

  virtual ~IPlugIn() = default;
};

// The one function a plug-in library exports.
extern "C" {
using GetPlugInFn = IPlugIn* (*)();
}
#define LAYORIA_GETPLUGIN_SYMBOL "GetPlugIn"
