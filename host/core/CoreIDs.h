// Identifiers of the host's core services.
//
// The host's own ID spaces, by subsystem (the plug-in's IDs are 0x9C00 + n
// and 0x20B00 + n and never meet these):
//   0x0100-0x05FF  core (object model, observers, commands, services)
//   0x0600-0x0FFF  user interface (several values are fixed by the widgets
//                  that plug-ins program to, e.g. widget 1538, change 1899)
//   0x1000-0x1FFF  user interface, continued (dialog OK flag 4099 ...)
//   0x4000-0x4FFF  documents and books
//   0x5000-0x5FFF  preflight engine
//   0x6000-0x6FFF  package engine
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces
constexpr InterfaceID IID_IUNKNOWN = 0x100;
constexpr InterfaceID IID_IOBJECTMODEL = 0x101;
constexpr InterfaceID IID_ISESSION = 0x102;
constexpr InterfaceID IID_IPLUGIN = 0x103;
constexpr InterfaceID IID_ISUBJECT = 0x104;
constexpr InterfaceID IID_IOBSERVER = 282;  // fixed: plug-ins name it
constexpr InterfaceID IID_ICOMMAND = 0x106;
constexpr InterfaceID IID_ICOMMANDPROCESSOR = 0x107;
constexpr InterfaceID IID_ISERVICEREGISTRY = 288;  // fixed: plug-ins name it
constexpr InterfaceID IID_ISERVICEPROVIDER = 0x109;
constexpr InterfaceID IID_IPREFERENCES = 0x10A;
constexpr InterfaceID IID_IDATABASE = 0x10B;
constexpr InterfaceID IID_IAPPLICATION = 0x10C;
constexpr InterfaceID IID_IRESOURCEACCESS = 0x10D;
constexpr InterfaceID IID_IPERSIST = 0x10E;  // marks a boss whose state lives in a database
constexpr InterfaceID IID_ISTRINGLISTDATA_CORE = 0x10F;
// 0x110-0x1FF: free for further core interfaces.

// Boss classes
constexpr ClassID kSessionBoss = 0x200;
constexpr ClassID kApplicationBoss = 0x201;
constexpr ClassID kUtilsBoss = 0x202;  // carries every utility interface (Utils<IFace>)
constexpr ClassID kCommandBoss = 0x203;
// 0x204-0x2FF: free for further core classes.

// Implementations 0x300-0x5FF.
