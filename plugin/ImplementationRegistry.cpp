#include "plugin/ImplementationRegistry.h"

// Constant-initialised, so that they are null before any record's dynamic
// initialiser links itself in, whatever the order of translation units.
constinit ImplementationFactoryRecord* gImplementationFactoryList = nullptr;
constinit ImplementationNameRecord* gImplementationNameList = nullptr;
constinit ClassRegistrationRecord* gClassRegistrationList = nullptr;
