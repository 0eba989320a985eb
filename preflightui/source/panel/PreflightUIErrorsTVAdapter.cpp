/*
 * Gives the tree view its shape by translating between nodes and preflight records. Each call
 * fetches the panel data and its results afresh, maps the node to a record, asks the results and
 * maps the answer back to a node. Nothing is cached here, so the shape follows whatever results
 * the panel holds at that moment.
 */
#include "preflightui/source/panel/PreflightUIErrorsTVAdapter.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorNodeID.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorsTVAdapter, kPreflightUIErrorsTVAdapterImpl)

PreflightUIErrorsTVAdapter::PreflightUIErrorsTVAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}

// Returns a new reference that callers keep in an InterfacePtr. The assert doesn't replace their
// null checks, as the pointer is returned either way.
IPreflightUIPanelData* PreflightUIErrorsTVAdapter::QueryData() const {
  IPreflightUIPanelData* iData = PreflightUIPanelLocator::QueryPanelData(GetBoss());
  ZmAssert(iData != nullptr, "iData");
  return iData;
}

// There is a root node even without results or a root record: it then holds an empty key.
NodeID_rv PreflightUIErrorsTVAdapter::GetRootNode() const {
  InterfacePtr<IPreflightUIPanelData> data(QueryData());
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return PreflightUIErrorNodeID::Create(WideString());
  const PreflightResultRecord* root = results->GetRecord(results->GetRootRecordID());
  return PreflightUIErrorNodeID::Create(root ? root->GetKey() : WideString());
}

// A record without a valid parent, and any node while there are no results, gets an empty NodeID.
NodeID_rv PreflightUIErrorsTVAdapter::GetParentNode(const NodeID& node) const {
  InterfacePtr<IPreflightUIPanelData> data(QueryData());
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return NodeID();
  const PreflightRecordID parent = results->GetParent(data->GetRecordIDForNode(node));
  if (parent == kInvalidPreflightRecordID) return NodeID();
  return data->GetNodeForRecordID(parent);
}

int32 PreflightUIErrorsTVAdapter::GetNumChildren(const NodeID& node) const {
  InterfacePtr<IPreflightUIPanelData> data(QueryData());
  if (!data || !data->HasResults()) return 0;
  InterfacePtr<IPreflightResults> results(data->QueryResults());
  if (!results) return 0;
  const int32 count = results->GetChildCount(data->GetRecordIDForNode(node));
  const auto maxRows = static_cast<int32>(data->GetMaxRowsPerError());
  // The cap applies to each parent separately. With a limit of 100, a parent with 250 children
  // reports 100 and one with 40 reports 40; the unlimited value skips the cap.
  if (maxRows != kPreflightUIUnlimitedRowsPerError && maxRows < count) return maxRows;
  return count;
}

// No child needs filtering here, because GetNumChildren has already cut the list.
bool PreflightUIErrorsTVAdapter::ShouldAddNthChild(const NodeID&, int32) const { return true; }

// The rows-per-error cap isn't applied here: an index past it still yields a node if the record
// exists. Callers stay within GetNumChildren to see only the shown rows.
NodeID_rv PreflightUIErrorsTVAdapter::GetNthChild(const NodeID& parent, int32 nth) const {
  InterfacePtr<IPreflightUIPanelData> data(QueryData());
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return NodeID();
  // Asked for every row as the tree opens, so the tree's indexed child rather
  // than a walk along the siblings; a negative n counts as 0.
  const PreflightRecordID child = results->GetNthChild(data->GetRecordIDForNode(parent), std::max(nth, 0));
  if (!results->IsValidRecord(child)) return NodeID();
  return data->GetNodeForRecordID(child);
}

// The index counts among all of the parent's children, so for a child past the cap it can be at or
// above GetNumChildren. It is -1 without results.
int32 PreflightUIErrorsTVAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
  InterfacePtr<IPreflightUIPanelData> data(QueryData());
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return -1;
  return results->GetChildIndex(data->GetRecordIDForNode(parent), data->GetRecordIDForNode(child));
}

// A node of this tree's type with an empty key, made without consulting the results.
NodeID_rv PreflightUIErrorsTVAdapter::GetGenericNodeID() const { return PreflightUIErrorNodeID::Create(WideString()); }
