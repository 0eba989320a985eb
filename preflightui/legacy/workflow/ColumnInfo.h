// One column of a multi-column list: its title, its width and the fonts of
// its title and cells. The last two values are kept for the resource's sake.
#pragma once

#include "host/core/ZmString.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceFontInfo.h"

struct ColumnInfo {
  ZmString fTitle;
  int32 fWidth = 0;  // points
  InterfaceFontID fTitleFont = kDialogWindowFont;
  ZmJustification fTitleJustification = kJustifyLeft;  // kJustifyCenter, kJustifyRight, else left
  InterfaceFontID fCellFont = kDialogWindowFont;
  int16 fValue1 = 0;
  int16 fValue2 = 0;
};
