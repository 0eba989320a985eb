// Stepping through the errors tree: where the selected record sits among
// its siblings, and which sibling the next and previous arrows go to (only
// the siblings the tree shows count: those below the rows-per-error limit);
// and what a row's cells do when clicked.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightUIErrorInfoProvider;
class IPreflightUIPanelData;
class PreflightResultRecord;

namespace PreflightUIErrorNavigation {

struct Place {
  PreflightRecordID fSelected = kInvalidPreflightRecordID;
  PreflightRecordID fParent = kInvalidPreflightRecordID;
  int32 fIndex = -1;      // among the parent's children
  int32 fChildCount = 0;  // all of the parent's children
  int32 fShownCount = 0;  // those the tree shows
};

// The selected record's place; fSelected is 0 when nothing valid is selected.
Place Locate(IPreflightUIPanelData* data);

// The record the arrow in that direction selects: the selected record
// itself when it cannot move, 0 when nothing is selected. |tree| is any
// widget of the panel, through which the tree's adapter is found.
PreflightRecordID FindNeighbour(IPreflightUIPanelData* data, const IZmUnknown* tree, bool next);

// Whether performing the record's action takes the user somewhere: action
// kinds 0 (none) and 4 do not.
bool TakesTheUserThere(const PreflightResultRecord* record);

// The column provider that made |cell| (by the provider class the cell
// carries), with a new reference; null when there is none.
IPreflightUIErrorInfoProvider* QueryCellProvider(const IZmUnknown* cell);

}  // namespace PreflightUIErrorNavigation
