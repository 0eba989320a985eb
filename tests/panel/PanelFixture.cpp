/*
 * Drives a running host for the panel tests: it writes a document, opens it by command, shows the
 * panel and reads back what the panel displays. Opening comes before showing in the tests, and
 * showing pumps idle time so that results can be read afterwards. The readers keep no state of
 * their own; they look the panel up again through the panel manager on each call, then go from it
 * to its widgets, its data or the interfaces on its tree.
 */
#include "tests/panel/PanelFixture.h"

#include <functional>

#include "host/core/CmdUtils.h"
#include "host/core/IApplication.h"
#include "host/core/ICommand.h"
#include "host/core/ISession.h"
#include "host/core/LYFile.h"
#include "host/core/LocaleSetting.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/LMControlView.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "tests/support/DocumentBuilder.h"

namespace paneltest {

namespace fs = std::filesystem;

// Frame ids run from 1, and the overset frame takes the next one: with missingFonts 3 the frames
// are 1 to 3 in MissingSans and 4 overset.
fs::path PanelTest::WriteDocument(const std::string& name, int missingFonts, bool overset) {
  testsupport::DocumentBuilder builder(name);
  auto textFrame = [&](uint32 id, const std::string& family) {
    builder.Text(id, "Hello").Name("Text " + std::to_string(id)).Font(family);
  };
  for (int i = 0; i < missingFonts; ++i) textFrame(static_cast<uint32>(i + 1), "MissingSans");
  if (overset) {
    // A different family from the loop's, so this frame does not add to the missing-font problems
    // that tests count.
    textFrame(static_cast<uint32>(missingFonts + 1), "DejaVu Sans");
    builder.Overset("left over");
  }
  return builder.Save(fFolder.Path());
}

IDataBase* PanelTest::Open(const fs::path& file) {
  Utils<IDocumentCmdUtils> commands;
  if (!commands) return nullptr;
  InterfacePtr<ICommand> open(commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI));
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) return nullptr;
  // The database comes from the front document, not from the command, so this relies on the opened
  // document having come to the front.
  Utils<ILayoutUIUtils> layout;
  IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
  return front ? ::GetDataBase(front) : nullptr;
}

namespace {
// The reference from QueryInterface passes to the caller, who must hold it in an InterfacePtr to
// release it.
IPanelMgr* QueryPanels() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return app ? static_cast<IPanelMgr*>(app->QueryInterface(IID_IPANELMGR)) : nullptr;
}
}  // namespace

// A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
// failure itself.
void PanelTest::ShowPanel() {
  InterfacePtr<IPanelMgr> panels(QueryPanels());
  ASSERT_TRUE(panels);
  ASSERT_TRUE(panels->ShowPanelByWidgetID(kPreflightUIPanelWID));
  PumpIdle();
}

void PanelTest::PumpIdle() {
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  if (driver) driver->PumpIdle();
}

IControlView* PanelTest::Panel() const {
  InterfacePtr<IPanelMgr> panels(QueryPanels());
  return panels ? panels->GetPanelFromWidgetID(kPreflightUIPanelWID) : nullptr;
}

IControlView* PanelTest::Widget(WidgetID id) const {
  InterfacePtr<IPanelControlData> panel(Panel(), IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(id) : nullptr;
}

// An empty result can also mean that the widget is missing or is not an LMControlView.
WideString PanelTest::ShownText(WidgetID id) const {
  auto* view = dynamic_cast<LMControlView*>(Widget(id));
  return view ? view->GetDisplayText() : WideString();
}

// Defined here and only declared in the header, so a test file reaches another tree interface
// through an accessor added below.
template <class T>
T* PanelTest::OnTree(InterfaceID iid) const {
  IControlView* tree = Widget(kPreflightUIErrorTreeWID);
  if (!tree) return nullptr;
  InterfacePtr<T> face(tree, iid);
  return face.get();  // the tree keeps it alive
}

IPreflightUIPanelData* PanelTest::Data() const {
  IControlView* panel = Panel();
  if (!panel) return nullptr;
  InterfacePtr<IPreflightUIPanelData> data(panel, IID_IPREFLIGHTUIPANELDATA);
  // The counted reference ends with this return, so the pointer must not be kept beyond the
  // panel's life.
  return data.get();
}
IPreflightUIPanelPrefs* PanelTest::Prefs() const { return OnTree<IPreflightUIPanelPrefs>(IID_IPREFLIGHTUIPANELPREFS); }
ITreeViewMgr* PanelTest::TreeMgr() const { return OnTree<ITreeViewMgr>(IID_ITREEVIEWMGR); }
ITreeViewController* PanelTest::Controller() const { return OnTree<ITreeViewController>(IID_ITREEVIEWCONTROLLER); }
ITreeViewHierarchyAdapter* PanelTest::Adapter() const {
  return OnTree<ITreeViewHierarchyAdapter>(IID_ITREEVIEWHIERARCHYADAPTER);
}

std::vector<std::string> PanelTest::Rows() const {
  std::vector<std::string> rows;
  ITreeViewMgr* mgr = TreeMgr();
  if (!mgr) return rows;
  for (int32 i = 0; i < mgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = mgr->GetNthDisplayedNode(i);
    // Scrolling comes first so that the widget is requested for a node in view; the tree is left
    // scrolled to the last row.
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    InterfacePtr<IPanelControlData> cells(mgr->GetNodeWidget(node), IID_IPANELCONTROLDATA);
    auto text = [&](WidgetID id) {
      auto* view = cells ? dynamic_cast<LMControlView*>(cells->FindWidget(id, 1)) : nullptr;
      // A missing cell reads as empty text, so a row without either cell still yields "|" and row
      // positions keep matching the nodes.
      return view ? view->GetDisplayText().GetUTF8String() : std::string();
    };
    rows.push_back(text(kPreflightUIErrorColumnWID) + "|" + text(kPreflightUIPageColumnWID));
  }
  return rows;
}

PreflightRecordID PanelTest::FindRecord(const IPreflightResults* results, const std::string& keyStart) {
  // A std::function because the lambda has to call itself by name.
  std::function<PreflightRecordID(PreflightRecordID)> walk = [&](PreflightRecordID id) -> PreflightRecordID {
    // rfind from position 0 can match only at the start, making this a prefix test; an empty
    // keyStart matches the root.
    if (results->GetRecord(id)->GetKey().GetUTF8String().rfind(keyStart, 0) == 0) return id;
    for (PreflightRecordID c = results->GetFirstChild(id); c; c = results->GetNextSibling(c))
      if (PreflightRecordID found = walk(c)) return found;
    // 0 also ends the sibling loop, so it cannot be mistaken for a record.
    return 0;
  };
  return walk(results->GetRootRecordID());
}

std::string PanelTest::KeyOf(const NodeID& node) {
  const std::string description = node.GetDescription().GetUTF8String();
  const std::string prefix = "TVDBID: ";
  // "TVDBID: abc" gives "abc"; a description without the prefix gives an empty string.
  return description.rfind(prefix, 0) == 0 ? description.substr(prefix.size()) : std::string();
}

}  // namespace paneltest
