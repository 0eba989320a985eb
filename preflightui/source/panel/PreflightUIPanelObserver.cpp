/*
 * Keeps the errors tree in step with the active preflight process and the user's place in it.
 * AutoAttach subscribes to the document's and the application's preflight options and to the
 * tree's controller, on top of what the base class observes; Update and LazyUpdate then receive
 * the messages. A selection message stores the selected node as keys and a child index, and
 * HandleProcessChange later looks these up in the new results. AutoDetach has to undo each
 * subscription, so fOptionsDataBase records which document's options are currently attached.
 */
#include "preflightui/source/panel/PreflightUIPanelObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorNodeID.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"

CREATE_ZMINTERFACE(PreflightUIPanelObserver, kPreflightUIPanelObserverImpl)

PreflightUIPanelObserver::PreflightUIPanelObserver(IZmUnknown* boss) : PreflightUIActiveProcessObserver(boss) {}

PreflightUIPanelObserver::~PreflightUIPanelObserver() = default;

namespace {
// The errors tree observer shares the panel's boss under an attach ID of its
// own; it is attached and detached with this one.
void AttachTreeObserver(const IZmUnknown* boss, bool attach) {
  // The attach ID picks this observer out from the others on the same boss; a boss without it is
  // simply skipped.
  InterfacePtr<IObserver> treeObserver(boss, IID_IPREFLIGHTUIERRORSTVOBSERVER);
  if (!treeObserver) return;
  if (attach)
    treeObserver->AutoAttach();
  else
    treeObserver->AutoDetach();
}
}  // namespace

// The tree observer is attached first here and detached last in AutoDetach, so it is in place for
// the whole time this observer is.
void PreflightUIPanelObserver::AutoAttach() {
  AttachTreeObserver(GetBoss(), true);
  PreflightUIActiveProcessObserver::AutoAttach();
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  // The starting document comes from the panel data; later ones come from the active document
  // message in Update. Without data, null is passed and no document options are followed.
  FollowDocumentOptions(data ? data->GetDocument() : nullptr);
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> appOptions(engine ? engine->QueryApplicationOptions() : nullptr);
  InterfacePtr<ISubject> appSubject(appOptions, IID_ISUBJECT);
  // The check keeps a repeated AutoAttach from attaching lazily to the application options a
  // second time.
  if (appSubject && !appSubject->IsLazilyAttached(this, IID_IPREFLIGHTOPTIONS, GetAttachID()))
    AttachLazilyTo(appOptions.get(), IID_IPREFLIGHTOPTIONS);
  InterfacePtr<IControlView> tree(PreflightUIErrorTree::QueryTreeView(GetBoss()));
  if (tree) AttachTo(tree.get(), IID_ITREEVIEWCONTROLLER);
  // A selection remembered from an earlier attachment is dropped, so the first process change
  // after attaching restores nothing.
  ForgetSelection();
}

void PreflightUIPanelObserver::AutoDetach() {
  // Passing null detaches from the current document's options and clears fOptionsDataBase, so the
  // next AutoAttach starts from a clean record.
  FollowDocumentOptions(nullptr);
  PreflightUIActiveProcessObserver::AutoDetach();
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> appOptions(engine ? engine->QueryApplicationOptions() : nullptr);
  if (appOptions) DetachLazilyFrom(appOptions.get(), IID_IPREFLIGHTOPTIONS);
  InterfacePtr<IControlView> tree(PreflightUIErrorTree::QueryTreeView(GetBoss()));
  if (tree) DetachFrom(tree.get(), IID_ITREEVIEWCONTROLLER);
  AttachTreeObserver(GetBoss(), false);
}

// The options attachment is moved before the base class handles the same message. The base call at
// the end runs for every message, including those handled here.
void PreflightUIPanelObserver::Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol,
                                      void* changedBy) {
  if (protocol == IID_IACTIVECONTEXT && theChange == kActiveDocumentChangedMessage) {
    Utils<ILayoutUIUtils> layout;
    FollowDocumentOptions(layout ? layout->GetFrontDocument() : nullptr);
  } else if (protocol == IID_ITREEVIEWCONTROLLER) {
    if (theChange == kTreeSelectionChangedMessage) RememberSelection();
  }
  PreflightUIActiveProcessObserver::Update(theChange, theSubject, protocol, changedBy);
}

// The application options decide what is shown only while no document is in front. With a front
// document this returns early, and the document's own options count instead.
void PreflightUIPanelObserver::LazyUpdate(ISubject*, ProtocolID protocol, const LazyNotificationData*) {
  if (protocol != IID_IPREFLIGHTOPTIONS) return;
  Utils<ILayoutUIUtils> layout;
  if (layout && layout->GetFrontDocument()) return;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> appOptions(engine ? engine->QueryApplicationOptions() : nullptr);
  if (appOptions) ShowDocumentStatus(nullptr, !appOptions->GetPreflightOff(), kPreflightUIOffIconRsrcID);
}

// At most one document's options are attached at a time. Moving from document A to B detaches A,
// clears the field, then attaches B and records it; a call for the document already followed does
// nothing, which prevents a double attachment.
void PreflightUIPanelObserver::FollowDocumentOptions(IDocument* document) {
  IDataBase* db = document ? ::GetDataBase(document) : nullptr;
  if (db == fOptionsDataBase) return;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  if (fOptionsDataBase && engine) {
    // The options are gone with their document once it has closed.
    if (InterfacePtr<IPreflightOptions> old(engine->QueryOptions(fOptionsDataBase)); old && old->GetOptionsDataBase() == fOptionsDataBase)
      DetachFrom(old.get(), IID_IPREFLIGHTOPTIONS);
  }
  // Cleared before the new attachment is tried, so if that fails the field says that nothing is
  // followed and a later call for the same document tries again.
  fOptionsDataBase = nullptr;
  if (db && engine) {
    InterfacePtr<IPreflightOptions> options(engine->QueryOptions(db));
    // Options that report another database are refused, since the field must name exactly the
    // database whose options are attached.
    if (options && options->GetOptionsDataBase() == db) {
      AttachTo(options.get(), IID_IPREFLIGHTOPTIONS);
      fOptionsDataBase = db;
    }
  }
}

// The base class result selects one of three outcomes: a finished process rebuilds the tree, an
// unfinished one with a document and a nonzero process ID greys out the old content, and otherwise
// the tree is emptied. The result is passed on unchanged.
bool PreflightUIPanelObserver::HandleProcessChange() {
  const bool complete = PreflightUIActiveProcessObserver::HandleProcessChange();
  InterfacePtr<IControlView> tree(PreflightUIErrorTree::QueryTreeView(GetBoss()));
  InterfacePtr<ITreeViewMgr> treeMgr(PreflightUIErrorTree::QueryTreeViewMgr(GetBoss()));
  if (!tree || !treeMgr) return complete;

  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  if (!complete) {
    if (data && data->GetDocument() && data->GetProcessID() != 0) {
      // The old rows stay visible but disabled while the process runs, which avoids an empty tree
      // between two results.
      tree->Disable(true);
    } else {
      tree->Enable(true, true);
      treeMgr->ClearTree();
    }
  } else {
    tree->Enable(true, true);
    treeMgr->ChangeRoot(false);
    treeMgr->ExpandNode(treeMgr->GetRootNode(), false);
    // Comes after the new root is set and expanded, because it selects nodes in the rebuilt tree.
    RestoreSelection();
  }
  InterfacePtr<ISubject> subject(GetBoss(), IID_ISUBJECT);
  // Sent for finished and unfinished processes alike, once the tree is in its new state; listeners
  // therefore see the tree as it will stay.
  if (subject) subject->Change(kPreflightUIPanelDataChangedMsg, IID_IPREFLIGHTUIPANELDATA, nullptr);
  return complete;
}

// Selects the remembered record if it is still under its parent, else a sibling near its old
// place, else nothing. Without data, controller or results it returns early and the memory is kept
// for a later try.
void PreflightUIPanelObserver::RestoreSelection() {
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  InterfacePtr<ITreeViewController> controller(PreflightUIErrorTree::QueryController(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!data || !controller || !results) return;
  auto clear = [&] {
    ForgetSelection();
    controller->DeselectAll(false, true);
  };
  // An index of -1 is how ForgetSelection marks that nothing is remembered; the two keys are empty
  // then and must not be used to make nodes.
  if (fLastSelectedIndex < 0) return clear();
  ZmAssert(!fLastSelectedUniqueID.empty() && !fLastSelectedParentUniqueID.empty(),
           "!fLastSelectedUniqueID.empty () && !fLastSelectedParentUniqueID.empty ()");

  const NodeID selectedNode = PreflightUIErrorNodeID::Create(fLastSelectedUniqueID);
  const NodeID parentNode = PreflightUIErrorNodeID::Create(fLastSelectedParentUniqueID);
  // Keys are turned into record IDs against the current results each time, so no record ID is kept
  // from one process to the next.
  const PreflightRecordID selected = data->GetRecordIDForNode(selectedNode);
  const PreflightRecordID parent = data->GetRecordIDForNode(parentNode);
  // Without the parent there are no siblings to fall back on.
  if (!results->IsValidRecord(parent)) return clear();

  if (results->IsValidRecord(selected) && results->GetChildIndex(parent, selected) >= 0) {
    controller->DeselectAll(false, true);
    controller->Select(selectedNode, false, true);
    return;
  }
  // The record went: take the sibling now at its place, or the last one.
  const int32 count = results->GetChildCount(parent);
  // If the last of four children (index 3) went, the count is 3 and min(3, 2) picks index 2. If no
  // children are left, the index becomes -1 and the selection is cleared.
  fLastSelectedIndex = std::min(fLastSelectedIndex, count - 1);
  if (fLastSelectedIndex < 0) return clear();
  const NodeID childNode = data->GetNodeForRecordID(results->GetNthChild(parent, fLastSelectedIndex));
  controller->DeselectAll(false, true);
  controller->Select(childNode, false, true);
  // The sibling becomes the remembered record, so the next refresh looks for it and not for the
  // one that went. The parent key still holds, as both share the parent.
  if (const auto* errorNode = PreflightUIErrorNodeID::FromNode(childNode)) fLastSelectedUniqueID = errorNode->GetKey();
}

// The two keys and the index are stored together or all cleared; RestoreSelection depends on
// finding them consistent. No selection, several selected nodes or a node of another type all lead
// to forgetting.
void PreflightUIPanelObserver::RememberSelection() {
  const NodeIDList selected = PreflightUIErrorTree::GetSelectedNodes(GetBoss());
  ZmAssert(selected.size() == 1 || selected.size() == 0, "selectedNodes.size () == 1 || selectedNodes.size () == 0");
  if (selected.size() != 1) return ForgetSelection();
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(PreflightUIErrorTree::QueryAdapter(GetBoss()));
  const auto* myNode = PreflightUIErrorNodeID::FromNode(selected.front());
  ZmAssert(myNode != nullptr, "myNode != nil");
  if (!adapter || !myNode) return ForgetSelection();
  const NodeID parent = adapter->GetParentNode(selected.front());
  const auto* erroNode = PreflightUIErrorNodeID::FromNode(parent);
  ZmAssert(erroNode != nullptr, "erroNode != nil");
  if (!erroNode) return ForgetSelection();
  fLastSelectedIndex = adapter->GetChildIndex(parent, selected.front());
  fLastSelectedUniqueID = myNode->GetKey();
  fLastSelectedParentUniqueID = erroNode->GetKey();
}

void PreflightUIPanelObserver::ForgetSelection() {
  fLastSelectedUniqueID.clear();
  fLastSelectedParentUniqueID.clear();
  fLastSelectedIndex = -1;
}
