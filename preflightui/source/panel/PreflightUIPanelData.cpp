/*
 * Holds which process the panel shows and supplies the result tree for it, either the process's
 * published results or a one-message placeholder. A new process ID or stamp only marks the tree
 * stale; the next QueryResults rebuilds it through Update. Record keys are a separate step:
 * RebuildRecordKeys has to run before tree nodes can be translated to records of new results and
 * back. The selection is read from the tree view on demand.
 */
#include "preflightui/source/panel/PreflightUIPanelData.h"

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "preflightui/source/panel/PreflightUIErrorNodeID.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIPanelData, kPreflightUIPanelDataImpl)

PreflightUIPanelData::PreflightUIPanelData(IZmUnknown* boss) : CZmUnknown<IPreflightUIPanelData>(boss) {
  // Makes this object the one that the panel's observers and views find through the locator; the
  // destructor withdraws it before the object is gone.
  PreflightUIPanelLocator::Register(this);
}

PreflightUIPanelData::~PreflightUIPanelData() { PreflightUIPanelLocator::Unregister(this); }

const char* PreflightUIPanelData::StateKey(uint32 state) {
  switch (state) {
    case kPreflightNothingToDo: return "kNothingToDo";
    case kPreflightWaiting: return "kWaiting";
    case kPreflightWaitingForComposition: return "kWaitingForComposition";
    case kPreflightExpandingTree: return "kExpandingTree";
    case kPreflightVisitingTree: return "kVisitingTree";
    case kPreflightResultsComplete: return "kResultsComplete";
    default: return "";
  }
}

void PreflightUIPanelData::SetProcessID(uint32 processID) {
  if (processID == fProcessID) return;
  fProcessID = processID;
  fUpToDate = 0;
}

// The stamp reveals a change within the same process, which the ID alone would not show.
void PreflightUIPanelData::SetProcessStamp(uint32 stamp) {
  if (stamp == fProcessStamp) return;
  fProcessStamp = stamp;
  fUpToDate = 0;
}

// Null means no process is set, the engine or its process manager is unavailable, or the ID is no
// longer known. A process returned here carries a reference that the caller must release.
IPreflightProcess* PreflightUIPanelData::QueryProcess() const {
  if (fProcessID == 0) return nullptr;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProcessManager> processes(engine ? engine->QueryProcessManager() : nullptr);
  return processes ? processes->QueryProcessByID(fProcessID) : nullptr;
}

IPreflightResults* PreflightUIPanelData::QueryResults() {
  if (fUpToDate == 0) Update();
  // The extra reference belongs to the caller, while fResults keeps its own.
  if (fResults) fResults->AddRef();
  return fResults.get();
}

void PreflightUIPanelData::Update() {
  InterfacePtr<IPreflightProcess> process(QueryProcess());
  const int32 wasPlaceholder = fPlaceholderShown;
  // Set before the early returns, so a failed attempt also counts as done and is repeated only
  // after the ID or stamp changes.
  fUpToDate = 1;
  fPlaceholderShown = 0;

  const uint32 state = process ? process->GetProcessingState() : 0;
  if (process && state == kPreflightResultsComplete) {
    fResults.reset(process->QueryResults());
    fResultsAreOwn = false;
    return;
  }
  // The state already has its message, so the current tree stays and the flag cleared above gets
  // its old value back. A second stamp while still waiting, for example, does not rebuild the row.
  if (process && state == fLastPlaceholderState) {
    fPlaceholderShown = wasPlaceholder != 0 ? 1 : 0;
    return;
  }

  // The placeholder is a tree of the panel's own: a process's published
  // results are never cleared, as others may still read them.
  if (fResults && fResultsAreOwn) {
    fResults->Clear();
  } else {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    fResults.reset(engine ? engine->CreateResults() : nullptr);
    fResultsAreOwn = true;
  }
  if (!fResults) return;

  ZmString message;
  if (process) {
    fPlaceholderShown = 1;
    fLastPlaceholderState = state;
    message = ZmString(StateKey(state));
  } else {
    // Forgets the last process's state, so a later process in a nonzero state gets its own
    // message.
    fLastPlaceholderState = 0;
    message = ZmString("kNothingToDo");
  }
  fResults->AddChild(fResults->GetRootRecordID(), PreflightResultRecord::CreateMessageRecord(message, ZmString()));
}

void PreflightUIPanelData::RebuildRecordKeys() {
  // Cleared first, so keys of earlier results do not survive when only a placeholder is shown.
  fKeys.Clear();
  if (!HasResults()) return;
  InterfacePtr<IPreflightResults> results(QueryResults());
  if (results) fKeys.Rebuild(*results);
}

PreflightRecordID PreflightUIPanelData::GetRecordIDForKey(const WideString& key) const {
  return fKeys.GetRecordID(key);
}

WideString PreflightUIPanelData::GetKeyForRecordID(PreflightRecordID recordID) const {
  return fKeys.GetKey(recordID);
}

// A node of another type gives the invalid ID. Otherwise the node's key is looked up in the map as
// last rebuilt.
PreflightRecordID PreflightUIPanelData::GetRecordIDForNode(const NodeID& node) const {
  const PreflightUIErrorNodeID* errorNode = PreflightUIErrorNodeID::FromNode(node);
  if (!errorNode) return kInvalidPreflightRecordID;
  return GetRecordIDForKey(errorNode->GetKey());
}

NodeID_rv PreflightUIPanelData::GetNodeForRecordID(PreflightRecordID recordID) const {
  return PreflightUIErrorNodeID::Create(GetKeyForRecordID(recordID));
}

PreflightRecordID PreflightUIPanelData::GetSelectedRecordID() {
  const std::vector<NodeID> selected = PreflightUIErrorTree::GetSelectedNodes(GetBoss());
  if (selected.empty()) return kInvalidPreflightRecordID;
  // With several rows selected, the first one the tree reports stands for the selection.
  return GetRecordIDForNode(selected.front());
}

IPreflightUIPanelPrefs* PreflightUIPanelData::QueryPrefs() const {
  return PreflightUIErrorTree::QueryPrefs(GetBoss());
}

uint32 PreflightUIPanelData::GetMaxRowsPerError() const {
  InterfacePtr<IPreflightUIPanelPrefs> prefs(QueryPrefs());
  // Without preferences there is no limit, expressed as the largest int32, 2147483647.
  return prefs ? static_cast<uint32>(prefs->GetMaxRowsPerError()) : kPreflightUIUnlimitedRowsPerError;
}

void PreflightUIPanelData::SetMaxRowsPerError(int32 rows) {
  InterfacePtr<IPreflightUIPanelPrefs> prefs(QueryPrefs());
  if (prefs) prefs->SetMaxRowsPerError(rows);
}
