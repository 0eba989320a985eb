/*
 * Keeps the column header, the panel preferences and the tree's rows in step. A change in the
 * header stores its widths in the preferences; a change in the preferences lays out the header and
 * rebuilds the rows. AutoAttach starts listening to both and does the first layout, and AutoDetach
 * ends it.
 */
#include "preflightui/source/panel/PreflightUIErrorsTVObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IColumnHeader.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"

CREATE_ZMINTERFACE(PreflightUIErrorsTVObserver, kPreflightUIErrorsTVObserverImpl)

PreflightUIErrorsTVObserver::PreflightUIErrorsTVObserver(IZmUnknown* boss)
    : CObserver(boss, IID_IPREFLIGHTUIERRORSTVOBSERVER) {}

PreflightUIErrorsTVObserver::~PreflightUIErrorsTVObserver() = default;

// Returns a new reference, or null when the panel has no header widget; callers hold it in an
// InterfacePtr.
IControlView* PreflightUIErrorsTVObserver::QueryHeader() const {
  return static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(GetBoss(), kPreflightUIErrorHeaderWID));
}

void PreflightUIErrorsTVObserver::AutoAttach() {
  InterfacePtr<IPreflightUIPanelPrefs> prefs(PreflightUIErrorTree::QueryPrefs(GetBoss()));
  InterfacePtr<IControlView> header(QueryHeader());
  // Both are needed: with either one missing, nothing is attached and no layout is done.
  if (!prefs || !header) return;
  AttachTo(prefs.get(), IID_IPREFLIGHTUIPANELPREFS);
  AttachTo(header.get(), IID_ICOLUMNHEADER);
  // The header's gaps and margin come from the preferences, which are made
  // before the tree is placed beside the header.
  prefs->ConfigureHeader();

  InterfacePtr<IControlView> frame(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(GetBoss(), kPreflightUIErrorTreeFrameWID)));
  // The columns share the frame's width less the scroll bar and 2 more: a frame 300 wide leaves
  // 298 minus the scroll bar's size. Without a frame the width is 0.
  int32 width = frame ? static_cast<int32>(frame->GetFrame().Width() - ScrollBarUtils::kDefaultScrollBarSize - 2) : 0;
  // The widths must be reset before LayoutHeader, which reads them back from the preferences.
  prefs->ResetColumnWidths(width);
  ZmRect headerFrame = header->GetFrame();
  headerFrame.Right() = headerFrame.Left() + width;
  LayoutHeader(prefs.get());
  header->SetFrame(headerFrame, true);
}

void PreflightUIErrorsTVObserver::AutoDetach() {
  InterfacePtr<IPreflightUIPanelPrefs> prefs(PreflightUIErrorTree::QueryPrefs(GetBoss()));
  InterfacePtr<IControlView> header(QueryHeader());
  // Each subject is tested on its own, so a missing header doesn't leave the observer attached to
  // the preferences, or the reverse.
  if (prefs) DetachFrom(prefs.get(), IID_IPREFLIGHTUIPANELPREFS);
  if (header) DetachFrom(header.get(), IID_ICOLUMNHEADER);
}

// Only the protocol decides what is done; the change and its sender are ignored. Dragged widths
// thus reach the rows by way of the preferences, not directly from the header.
void PreflightUIErrorsTVObserver::Update(ChangeID, ISubject*, ProtocolID protocol, void*) {
  InterfacePtr<IPreflightUIPanelPrefs> prefs(PreflightUIErrorTree::QueryPrefs(GetBoss()));
  if (!prefs) return;
  if (protocol == IID_ICOLUMNHEADER) {
    InterfacePtr<IControlView> headerView(QueryHeader());
    InterfacePtr<IColumnHeader> header(headerView, IID_ICOLUMNHEADER);
    if (header) prefs->SetColumnWidths(header->GetColumnWidths());
  } else if (protocol == IID_IPREFLIGHTUIPANELPREFS) {
    LayoutHeader(prefs.get());
    RefreshRows();
  }
}

// Cells are only ever added, never removed, so the header may hold more cells than there are
// columns showing.
void PreflightUIErrorsTVObserver::LayoutHeader(IPreflightUIPanelPrefs* prefs) {
  InterfacePtr<IControlView> headerView(QueryHeader());
  InterfacePtr<IPanelControlData> cells(headerView, IID_IPANELCONTROLDATA);
  InterfacePtr<IColumnHeader> header(headerView, IID_ICOLUMNHEADER);
  if (!cells || !header) return;
  const int32 showing = prefs->GetNumShowingInfoColumns();
  while (cells->Length() < showing) {
    InterfacePtr<IControlView> cell(
        CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kPreflightUIHeaderCellRsrcID)));
    // Leaving the loop here matters: without a new cell the length wouldn't grow and the loop
    // wouldn't end.
    if (!cell) break;
    cells->AddWidget(cell.get(), false);
  }
  header->SetColumnWidths(prefs->GetColumnWidths(), true, false);
  for (int32 i = 0; i < cells->Length(); ++i) {
    InterfacePtr<ITextControlData> text(cells->GetWidget(i), IID_ITEXTCONTROLDATA);
    if (!text) continue;
    ZmString key;
    // A cell past the showing columns gets an empty text. With 3 cells and 2 columns showing, the
    // third loses the header it had before.
    if (i < showing) {
      InterfacePtr<IPreflightUIErrorInfoProvider> provider(prefs->QueryNthShowingInfoColumns(i));
      if (provider) key = provider->GetHeaderKey();
    }
    text->SetString(key, true, false);
    // Header texts start at the leading edge, as the rows' texts do.
    if (LocaleSetting::IsRightToLeft()) cells->GetWidget(i)->SetJustification(kJustifyRight, false);
  }
}

// Rebuilds the rows under the current columns while keeping the selection. Without results the
// rows stay as they are.
void PreflightUIErrorsTVObserver::RefreshRows() {
  InterfacePtr<IPreflightUIPanelData> data(
      static_cast<IPreflightUIPanelData*>(GetBoss()->QueryInterface(IID_IPREFLIGHTUIPANELDATA)));
  if (!data) return;
  InterfacePtr<IPreflightResults> results(data->QueryResults());
  if (!results || !data->HasResults()) return;
  InterfacePtr<ITreeViewController> controller(PreflightUIErrorTree::QueryController(GetBoss()));
  InterfacePtr<ITreeViewMgr> treeMgr(PreflightUIErrorTree::QueryTreeViewMgr(GetBoss()));
  if (!controller || !treeMgr) return;
  // The selection has to be copied before DeselectAll empties it. It can be restored after the
  // re-rooting because nodes are matched by record key, which stays the same from one refresh to
  // the next, and not by row position.
  const NodeIDList selected = controller->GetSelectedNodes();
  controller->DeselectAll(false, false);
  treeMgr->ChangeRoot(false);
  controller->SelectNodes(selected, false, false, true);
}
