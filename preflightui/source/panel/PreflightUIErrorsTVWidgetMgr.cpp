/*
 * Builds the rows of the errors tree and keeps each in line with the showing columns.
 * ApplyNodeIDToWidget does most of the work: it matches the row's cells to the columns, fills them
 * with the providers' texts, sets the expander's visibility and then calls LayoutRow. That order
 * matters, because LayoutRow reads whether the expander is visible to decide how much room it
 * takes. Left-to-right rows are then handed to the host's base class, while right-to-left rows are
 * finished here.
 */
#include "preflightui/source/panel/PreflightUIErrorsTVWidgetMgr.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "preflightui/source/panel/PreflightUIErrorNodeID.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorsTVWidgetMgr, kPreflightUIErrorsTVWidgetMgrImpl)

PreflightUIErrorsTVWidgetMgr::PreflightUIErrorsTVWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}

// The node plays no part: one row resource serves them all, and ApplyNodeIDToWidget later puts in
// the cells that the showing columns need.
IControlView* PreflightUIErrorsTVWidgetMgr::CreateWidgetForNode(const NodeID&) const {
  return CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kPreflightUIErrorNodeRsrcID));
}

WidgetID PreflightUIErrorsTVWidgetMgr::GetWidgetTypeForNode(const NodeID& node) const {
  ZmAssert(PreflightUIErrorNodeID::FromNode(node) != nullptr, "nodeData != nil");
  return kPreflightUIErrorNodeWID;
}

ZmReal PreflightUIErrorsTVWidgetMgr::GetNodeWidgetHeight(const NodeID&) const { return kRowHeight; }

// A record that takes an indent gets 18 if it has children and 24 if it has none; without results,
// or for a record that takes no indent, the answer is 0. The leaf's larger value goes with its
// hidden expander, which LayoutRow gives no width.
ZmReal PreflightUIErrorsTVWidgetMgr::GetIndentForNode(const NodeID& node) const {
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return 0.0;
  const PreflightRecordID id = data->GetRecordIDForNode(node);
  if (!results->TakesIndent(id)) return 0.0;
  return results->GetChildCount(id) > 0 ? kParentIndent : kLeafIndent;
}

// Works in both directions: a row reused for a node with children gets its expander back. It has
// to run before LayoutRow.
void PreflightUIErrorsTVWidgetMgr::HideExpanderIfNotExpandable(const NodeID& node, IControlView* widget) {
  InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
  IControlView* expander = row ? row->FindWidget(kExpanderWidgetID, 1) : nullptr;
  if (!expander) return;
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  // Results can only be non-null when data is, so the test of results below also guards the use of
  // data.
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  // The full count decides, not the capped one the adapter answers.
  const bool hasChildren = results && results->GetChildCount(data->GetRecordIDForNode(node)) > 0;
  expander->Show(hasChildren);
}

// Nothing is left to fill here, since ApplyNodeIDToWidget sets the cells' texts itself.
bool PreflightUIErrorsTVWidgetMgr::FillNodeWidget(const NodeID&, IControlView*) { return true; }

bool PreflightUIErrorsTVWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) {
  const auto* errorNode = PreflightUIErrorNodeID::FromNode(node);
  ZmAssert(errorNode != nullptr, "errorNode != nil");
  InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
  InterfacePtr<IPreflightUIPanelPrefs> prefs(GetBoss(), IID_IPREFLIGHTUIPANELPREFS);
  InterfacePtr<IPreflightUIPanelData> iPreflightData(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  ZmAssert(iPreflightData != nullptr, "iPreflightData");
  // A missing piece leaves the row as it was, and the answer is still true.
  if (!errorNode || !row || !prefs || !iPreflightData) return true;

  // The mirrored branch below does not call the host's version, so the row is told its node here,
  // for both directions.
  if (InterfacePtr<ITreeNodeIDData> nodeData(widget, IID_ITREENODEIDDATA); nodeData) nodeData->Set(node);
  widget->Resize(widget->GetFrame().Width(), prefs->GetRowHeight());

  InterfacePtr<IPreflightResults> iResults(iPreflightData->QueryResults());
  const PreflightRecordID nodeID = iPreflightData->GetRecordIDForNode(node);
  ZmAssert(iResults && iResults->IsValidRecord(nodeID), "iResults->IsValidID(nodeID)");

  // Child 0 is the expander, so column i lives at child i + 1. A cell whose widget ID already
  // matches its provider is reused. Surplus cells are dropped from the end after the loop: going
  // from three columns to two, the length 4 exceeds 3 and child 3 is removed.
  const int32 columns = prefs->GetNumShowingInfoColumns();
  for (int32 i = 0; i < columns; ++i) {
    InterfacePtr<IPreflightUIErrorInfoProvider> provider(prefs->QueryNthShowingInfoColumns(i));
    if (!provider) continue;
    IControlView* cell = row->GetWidget(i + 1);
    if (!cell || cell->GetWidgetID() != provider->GetWidgetID()) {
      // The old cell goes first, so that the new one can take the same index and the cells after
      // it keep theirs.
      if (cell) row->RemoveAndDeleteWidget(i + 1, false);
      InterfacePtr<IControlView> made(provider->CreateWidget(nullptr));
      if (!made) continue;
      row->InsertWidget(made.get(), i + 1, false);
      cell = made.get();
    }
    // The host has no localisation of plain texts: the text is shown as the
    // provider gives it.
    if (InterfacePtr<ITextControlData> text(cell, IID_ITEXTCONTROLDATA); text)
      text->SetString(provider->GetText(iResults.get(), nodeID), false, false);
  }
  while (row->Length() > columns + 1) row->RemoveAndDeleteWidget(row->Length() - 1, false);

  HideExpanderIfNotExpandable(node, widget);
  LayoutRow(widget, prefs.get(), GetIndentForNode(node), GetLevelIndent(node));
  if (!LocaleSetting::IsRightToLeft()) {
    CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
  } else {
    // The row is laid out mirrored here, so the host's filling (which would
    // mirror and indent it again) is left out; a recycled row still needs
    // its expander to show the node's state and its texts to start at the right.
    InterfacePtr<IBooleanControlData> expanded(row->FindWidget(kExpanderWidgetID, 1), IID_IBOOLEANCONTROLDATA);
    // Without a tree manager the expander shows the node as collapsed.
    InterfacePtr<ITreeViewMgr> mgr(QueryTreeViewMgr());
    if (expanded) expanded->Set(mgr && mgr->IsNodeExpanded(node), false, false);
    for (int32 i = 1; i < row->Length(); ++i)
      if (row->GetWidget(i)->GetWidgetID() == kPreflightUIErrorColumnWID)
        row->GetWidget(i)->SetJustification(kJustifyRight, false);
  }
  widget->Invalidate();
  return true;
}

void PreflightUIErrorsTVWidgetMgr::LayoutRow(IControlView* widget, IPreflightUIPanelPrefs* prefs, ZmReal indent,
                                             ZmReal levelIndent) const {
  InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
  if (!row || row->Length() == 0) return;
  IControlView* expander = row->GetWidget(0);
  const ZmReal rowHeight = prefs->GetRowHeight();
  const ZmReal gap = prefs->GetColumnGap();
  const bool expanderShown = expander->IsVisible();
  const ZmReal expanderWidth = expanderShown ? expander->GetFrame().Width() : 0.0;
  const int32 columns = row->Length() - 1;
  // A column past the showing ones or past the stored widths counts as 0 wide, so
  // GetNthColumnWidth is not asked for an index out of range.
  auto columnWidth = [&](int32 i) {
    return i < prefs->GetNumShowingInfoColumns() && i < static_cast<int32>(prefs->GetColumnWidths().size())
               ? static_cast<ZmReal>(prefs->GetNthColumnWidth(i))
               : 0.0;
  };

  if (!LocaleSetting::IsRightToLeft()) {
    expander->MoveTo(ZmPoint(1.0, expander->GetFrame().Top()), false);
    ZmReal x = 1.0 + expanderWidth;
    for (int32 i = 0; i < columns; ++i) {
      IControlView* cell = row->GetWidget(i + 1);
      // With an expander of 10, an indent of 18, no level indent, columns of 100 and 60 and a gap
      // of 4, the first cell starts at 11 and is 100 - 28 = 72 wide, and the second starts at 87.
      // Adding the row's indent of 18 gives 105, which is 1 + 100 + 4, the place under its header.
      // The lower bound of 0 keeps a very narrow column from getting a negative width.
      const ZmReal width = std::max(0.0, columnWidth(i) - (i == 0 ? expanderWidth + indent + levelIndent : 0.0));
      cell->MoveTo(ZmPoint(x, cell->GetFrame().Top()), false);
      cell->Resize(width, rowHeight, false);
      x += width + gap;
    }
    return;
  }
  // Mirrored: the expander at the right, then the cells leftwards, the one
  // beside the expander narrowed by the expander and the indent.
  ZmReal x = widget->GetFrame().Width() - indent - 1.0;
  // The expander is placed even while hidden, but x moves past it only when it is shown.
  expander->MoveTo(ZmPoint(x - expander->GetFrame().Width(), expander->GetFrame().Top()), false);
  if (expanderShown) x -= expanderWidth;
  // In a row 200 wide with the same numbers, x is 181 at first and 171 after the expander. The
  // last column gets 60 - 28 = 32 and starts at 139; the first then starts at 35 with its full
  // 100.
  for (int32 i = columns - 1; i >= 0; --i) {
    IControlView* cell = row->GetWidget(i + 1);
    const ZmReal width =
        std::max(0.0, columnWidth(i) - (i == columns - 1 ? expanderWidth + indent + levelIndent : 0.0));
    cell->MoveTo(ZmPoint(x - width, cell->GetFrame().Top()), false);
    cell->Resize(width, rowHeight, false);
    x -= width + gap;
  }
}
