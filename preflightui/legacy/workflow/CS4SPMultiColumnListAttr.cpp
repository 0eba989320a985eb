/*
 * Streams the list's settings in one order for reading and writing, which makes that order the
 * data format, and then corrects the row height after reading only.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnListAttr.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(CS4SPMultiColumnListAttr, kCS4SPMultiColumnListAttrImpl)

CS4SPMultiColumnListAttr::CS4SPMultiColumnListAttr(IZmUnknown* boss) : CZmUnknown<IS4SPMultiColumnListAttr>(boss) {}
CS4SPMultiColumnListAttr::~CS4SPMultiColumnListAttr() = default;

void CS4SPMultiColumnListAttr::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferID(fListViewID);
  stream->XferUInt32(fValue);
  stream->XferInt32(fRowHeight);
  stream->XferBool16(fHasHorizontalScrollBar);
  stream->XferBool16(fHasVerticalScrollBar);
  stream->XferID(fHorizontalScrollBarID);
  stream->XferID(fVerticalScrollBarID);
  stream->XferInt16(fValue1);
  stream->XferInt16(fValue2);
  // Rows are found by dividing by their height: it takes at least a point.
  if (stream->IsReading() && fRowHeight < 1) {
    ZmAssertFail("CS4SPMultiColumnListAttr::ReadWrite - a row height below 1 is read as the default");
    // A stored 0 or -3 becomes 14, and heights from 1 up are kept. Writing stores the height
    // unchecked.
    fRowHeight = kDefaultRowHeight;
  }
}
