/*
 * Streams a list's text inset, three 16-bit values and its columns through a single ReadWrite for
 * both directions, so the order of the Xfer calls is the data format. The column count precedes
 * the columns and bounds the reading loop. Reading replaces the columns held before.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnAttr.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(CS4SPMultiColumnAttr, kCS4SPMultiColumnAttrImpl)

namespace {
void XferColumn(IZmStream* stream, ColumnInfo& column) {
  stream->XferInt32(column.fWidth);
  stream->XferZmString(column.fTitle);
  stream->XferInt32(column.fTitleFont);
  stream->XferInt16(column.fTitleJustification);
  stream->XferInt32(column.fCellFont);
  stream->XferInt16(column.fValue1);
  stream->XferInt16(column.fValue2);
}
}  // namespace

CS4SPMultiColumnAttr::CS4SPMultiColumnAttr(IZmUnknown* boss) : CZmUnknown<IS4SPMultiColumnAttr>(boss) {}
CS4SPMultiColumnAttr::~CS4SPMultiColumnAttr() = default;

void CS4SPMultiColumnAttr::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferInt32(fTextInset);
  stream->XferInt16(fValue1);
  stream->XferInt16(fValue2);
  stream->XferInt16(fValue3);
  // Stored as it is when writing; when reading, the stream overwrites it with the count in the
  // data.
  int32 count = static_cast<int32>(fColumns.size());
  stream->XferInt32(count);
  if (stream->IsWriting()) {
    for (ColumnInfo& column : fColumns) XferColumn(stream, column);
    return;
  }
  fColumns.clear();
  // Each column is read before it is kept: a count the data does not hold
  // ends with the data.
  for (int32 i = 0; i < count && !stream->HasError(); ++i) {
    ColumnInfo column;
    XferColumn(stream, column);
    // A column cut short is dropped and the whole ones stay: a count of 5 with data for 3 leaves 3
    // columns.
    if (stream->HasError()) break;
    if (column.fWidth < 0) {
      ZmAssertFail("CS4SPMultiColumnAttr::ReadWrite - a column width below 0 is read as 0");
      column.fWidth = 0;
    }
    fColumns.push_back(std::move(column));
  }
}
