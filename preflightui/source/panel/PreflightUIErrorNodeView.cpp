/*
 * Registers the row view as a persistent implementation; construction and behaviour come from the
 * base class unchanged.
 */
#include "preflightui/source/panel/PreflightUIErrorNodeView.h"

#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIErrorNodeView, kPreflightUIErrorNodeViewImpl)

PreflightUIErrorNodeView::PreflightUIErrorNodeView(IZmUnknown* boss) : LMTreeNodeControlView(boss) {}

PreflightUIErrorNodeView::~PreflightUIErrorNodeView() = default;
