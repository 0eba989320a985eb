/*
 * Keeps the ID of one list widget and passes it through the stream; it is -1 until read or set,
 * and the title view finds its list by it.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnTitleAttr.h"

#include "host/core/IZmStream.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(CS4SPMultiColumnTitleAttr, kCS4SPMultiColumnTitleAttrImpl)

CS4SPMultiColumnTitleAttr::CS4SPMultiColumnTitleAttr(IZmUnknown* boss) : CZmUnknown<IS4SPMultiColumnTitleAttr>(boss) {}
CS4SPMultiColumnTitleAttr::~CS4SPMultiColumnTitleAttr() = default;

void CS4SPMultiColumnTitleAttr::ReadWrite(IZmStream* stream, ImplementationID) { stream->XferID(fListWidgetID); }
