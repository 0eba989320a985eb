// One ink of a package: its name, its screen angle and frequency, and
// whether it is shown dimmed (it prints on another ink's plate).
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmReal.h"

struct PackageInkRecord {
  WideString fName;
  ZmReal fAngle = 45;       // first value: screen angle, degrees
  ZmReal fFrequency = 150;  // second value: screen frequency, lines per inch
  bool fDimmed = false;     // aliased to another ink
  bool fProcess = false;
  WideString fAlias;  // the ink it prints on, when aliased
};
