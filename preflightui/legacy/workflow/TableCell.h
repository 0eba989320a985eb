// One cell of a list's table: its text and whether it is selected and
// enabled (a disabled cell draws its text dimmed).
#pragma once

#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

struct TableCell {
  bool16 fSelected = 0;
  ZmString fText;
  bool16 fEnabled = 1;
};
