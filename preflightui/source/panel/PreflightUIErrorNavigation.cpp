/*
 * Works out where the selected record sits among its siblings and which sibling an arrow leads to,
 * and finds the column provider behind a clicked cell. Locate reads the position from the results.
 * FindNeighbour clamps that position to the shown rows and then goes through the tree's adapter to
 * turn the new index back into a record.
 */
#include "preflightui/source/panel/PreflightUIErrorNavigation.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IServiceRegistry.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"
#include "host/ui/IClassIDData.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"

namespace PreflightUIErrorNavigation {

// Every early return hands back the default Place, whose fSelected is invalid, so callers test
// that field before using the others.
Place Locate(IPreflightUIPanelData* data) {
  Place place;
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return place;
  const PreflightRecordID selected = data->GetSelectedRecordID();
  if (!results->IsValidRecord(selected)) return place;
  place.fSelected = selected;
  place.fParent = results->GetParent(selected);
  place.fIndex = results->GetChildIndex(place.fParent, selected);
  place.fChildCount = results->GetChildCount(place.fParent);
  // The comparison is done in 64 bits. The cast back is safe in range because the minimum can't
  // exceed the int32 child count.
  const int64 limit = data->GetMaxRowsPerError();
  place.fShownCount = static_cast<int32>(std::min<int64>(place.fChildCount, limit));
  return place;
}

// A null data pointer ends at the first test, since Locate then reports no selection; data is used
// directly after that. With 250 children and a limit of 100, a selection at index 180 counts as
// 99: next stays at 99 and previous goes to 98.
PreflightRecordID FindNeighbour(IPreflightUIPanelData* data, const IZmUnknown* tree, bool next) {
  const Place place = Locate(data);
  if (place.fSelected == kInvalidPreflightRecordID) return kInvalidPreflightRecordID;
  const int32 numResults = place.fShownCount;
  // A selection past the shown rows counts as the last shown row.
  int32 childIndex = std::min(place.fIndex, numResults - 1);
  ZmAssert(childIndex >= 0 && childIndex < numResults, "childIndex >= 0 && childIndex < numResults");
  if (next && childIndex < numResults - 1) ++childIndex;
  else if (!next && childIndex > 0) --childIndex;
  ZmAssert(childIndex >= 0 && childIndex < numResults, "childIndex >= 0 && childIndex < numResults");

  InterfacePtr<ITreeViewHierarchyAdapter> adapter(PreflightUIErrorTree::QueryAdapter(tree));
  if (!adapter) return kInvalidPreflightRecordID;
  const NodeID child = adapter->GetNthChild(data->GetNodeForRecordID(place.fParent), childIndex);
  return child ? data->GetRecordIDForNode(child) : kInvalidPreflightRecordID;
}

bool TakesTheUserThere(const PreflightResultRecord* record) {
  constexpr int32 kActionKindWithoutPlace = 4;
  const int32 action = record ? record->GetActionKind() : kPreflightNoAction;
  return action != kPreflightNoAction && action != kActionKindWithoutPlace;
}

// The cell's class ID is the one its provider's CreateWidget stored in it. The returned pointer
// carries its own reference from QueryInterface, which the caller must release.
IPreflightUIErrorInfoProvider* QueryCellProvider(const IZmUnknown* cell) {
  InterfacePtr<IClassIDData> providerClass(cell, IID_ICLASSIDDATA);
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IServiceRegistry> registry(session ? session->QueryServiceRegistry() : nullptr);
  if (!providerClass || !registry) return nullptr;
  InterfacePtr<IServiceProvider> provider(
      registry->QueryServiceProviderByClassID(kPreflightUIErrorInfoService, providerClass->GetClassID()));
  return provider ? static_cast<IPreflightUIErrorInfoProvider*>(provider->QueryInterface(IID_IPREFLIGHTUIERRORINFOPROVIDER))
                  : nullptr;
}

}  // namespace PreflightUIErrorNavigation
