// One parameter of a rule as the user interface shows it, and the unit
// types that choose the editing widget.
//
// A parameter table is a contiguous array of records in display order; its
// record count is given separately. The strings are zero-terminated ASCII
// and belong to whoever supplies the table (static data, as a rule).
#pragma once

#include "host/core/ZmTypes.h"

// Values of PreflightRuleUIParamEntry::fUnitType.
enum PreflightRuleUIUnitType : int32 {
  kParamUnitNone = -1,         // edited by its value type: check box (boolean) or edit box
  kParamUnitHorizontal = 0,    // horizontal distance in points (left and right edges, width)
  kParamUnitVertical = 1,      // vertical distance in points (top and bottom edges, height)
  kParamUnitDistance = 2,      // a further distance; edited like a horizontal one
  kParamUnitMeasure3 = 3,      // a further measurement with an edit box of its own
  kParamUnitTextSize = 4,      // text size in points
  kParamUnitStrokeWeight = 5,  // stroke weight in points
  kParamUnitMeasure6 = 6,      // a further measurement with an edit box of its own
  kParamUnitEdgeGroup = 7,     // four edges (top, bottom, left, right); no value of its own
  kParamUnitSizeGroup = 8,     // width and height; no value of its own
  kParamUnitChoice = 9,        // picked from the parameter's choice list
  kParamUnitGroup = 10,        // a further group without a value of its own
};

struct PreflightRuleUIParamEntry {
  const char* fKey;     // the data key, or a group key that only gathers children
  const char* fLabel;   // translation key of the label; "" for none
  int32 fUnitType;      // PreflightRuleUIUnitType
  double fMinimum;      // lower bound of the value
  double fMaximum;      // upper bound; 0 means the parameter has no range
  const char* fParent;  // key of the parameter this one is shown beneath; "" for the top level
};
