/*
 * Runs a whole host application for the panel tests and gives them short ways to open documents
 * and read the preflight panel. SetUp makes a temporary folder and starts the host on it, and
 * TearDown undoes both in reverse. A test typically writes a document, opens it, shows the panel
 * and reads its rows. The lookups start again from the panel manager on each call and give null or
 * empty results when something is not there, so they can be called before the panel is shown.
 */
#include "tests/panel/PanelFixture.h"

#include <cstdlib>
#include <unistd.h>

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
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/LMControlView.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/doc/DocumentFile.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"

namespace paneltest {

namespace fs = std::filesystem;

void PanelTest::SetUp() {
  // mkdtemp replaces the X's in place, so the pattern must be a writable string, and afterwards it
  // holds the folder's real path.
  std::string pattern = (fs::temp_directory_path() / "layoria-panel-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  fFolder = pattern;
  StartHost();
}

// The host is stopped first because its state folder lies inside the folder being removed. A
// failure to remove is ignored and does not fail the test.
void PanelTest::TearDown() {
  StopHost();
  std::error_code ignored;
  fs::remove_all(fFolder, ignored);
}

// Stops a running host first, so a test can call it again to restart, for instance in another
// locale. The state folder is the same each time, so the new host starts on what the last one left
// there.
void PanelTest::StartHost(const std::string& locale) {
  StopHost();
  ApplicationOptions options;
  options.fStateFolder = (fFolder / "state").string();
  options.fLocale = locale;
  std::string error;
  fApplication = Application::Start(options, &error);
  ASSERT_TRUE(fApplication) << error;
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(fApplication->GetPlugInErrors().empty()) << fApplication->GetPlugInErrors().front();
}

void PanelTest::StopHost() { fApplication.reset(); }

// Builds a document with |missingFonts| text frames in the font MissingSans and, if |overset|, one
// more frame with text that does not fit. It saves it as |name|.lydoc in the test's folder.
fs::path PanelTest::WriteDocument(const std::string& name, int missingFonts, bool overset) {
  doc::Document document = doc::Document::NewDefault(name);
  auto textFrame = [](uint32 id, const std::string& family, bool over) {
    doc::Frame frame;
    frame.id = id;
    frame.name = "Text " + std::to_string(id);
    frame.kind = doc::FrameKind::Text;
    frame.layer = "Layer 1";
    // Stacks the frames 50 apart by id: id 1 spans 86 to 130 and id 2 spans 136 to 180. Positions
    // repeat after 12 ids, so id 13 lies on id 1.
    frame.bounds = {36, 36 + (id % 12) * 50.0, 300, 80 + (id % 12) * 50.0};
    doc::TextContent text;
    doc::Paragraph paragraph;
    doc::TextRun run;
    run.text = "Hello";
    run.font = {family, "Regular"};
    paragraph.runs.push_back(run);
    // Reuses the first run with its font, so the paragraph ends up with two runs, of which the
    // second is marked overset.
    if (over) {
      run.text = "left over";
      run.overset = true;
      paragraph.runs.push_back(run);
    }
    text.paragraphs.push_back(paragraph);
    frame.text = text;
    return frame;
  };
  for (int i = 0; i < missingFonts; ++i)
    document.pages[0].frames.push_back(textFrame(static_cast<uint32>(i + 1), "MissingSans", false));
  // Takes the id after the missing-font frames: with two of those, ids 1 and 2 are used and this
  // one is 3.
  if (overset) document.pages[0].frames.push_back(textFrame(static_cast<uint32>(missingFonts + 1), "DejaVu Sans", true));
  const fs::path file = fFolder / (name + ".lydoc");
  doc::DocumentFile::Save(document, file);
  return file;
}

// Processes the open command without UI and then takes the front document as the one opened. Gives
// null when the command fails or there is no front document.
IDataBase* PanelTest::Open(const fs::path& file) {
  Utils<IDocumentCmdUtils> commands;
  if (!commands) return nullptr;
  InterfacePtr<ICommand> open(commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI));
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) return nullptr;
  Utils<ILayoutUIUtils> layout;
  IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
  return front ? ::GetDataBase(front) : nullptr;
}

namespace {
// The result comes from QueryInterface and carries a reference, so callers put it into an
// InterfacePtr, which releases it.
IPanelMgr* QueryPanels() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return app ? static_cast<IPanelMgr*>(app->QueryInterface(IID_IPANELMGR)) : nullptr;
}
}  // namespace

// Idle work is run once after showing, so that what the panel leaves for idle time has had its
// turn before a test looks.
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

// A cast from null gives null, so a missing widget and one of another type both give an empty
// text.
WideString PanelTest::ShownText(WidgetID id) const {
  auto* view = dynamic_cast<LMControlView*>(Widget(id));
  return view ? view->GetDisplayText() : WideString();
}

// The InterfacePtr releases its reference on return, so the pointer is borrowed: callers must not
// release it or keep it longer than the tree.
template <class T>
T* PanelTest::OnTree(InterfaceID iid) const {
  IControlView* tree = Widget(kPreflightUIErrorTreeWID);
  if (!tree) return nullptr;
  InterfacePtr<T> face(tree, iid);
  return face.get();  // the tree keeps it alive
}

// Asks the panel itself, not the tree as the accessors below do; this pointer is borrowed too.
IPreflightUIPanelData* PanelTest::Data() const {
  IControlView* panel = Panel();
  if (!panel) return nullptr;
  InterfacePtr<IPreflightUIPanelData> data(panel, IID_IPREFLIGHTUIPANELDATA);
  return data.get();
}
IPreflightUIPanelPrefs* PanelTest::Prefs() const { return OnTree<IPreflightUIPanelPrefs>(IID_IPREFLIGHTUIPANELPREFS); }
ITreeViewMgr* PanelTest::TreeMgr() const { return OnTree<ITreeViewMgr>(IID_ITREEVIEWMGR); }
ITreeViewController* PanelTest::Controller() const { return OnTree<ITreeViewController>(IID_ITREEVIEWCONTROLLER); }
ITreeViewHierarchyAdapter* PanelTest::Adapter() const {
  return OnTree<ITreeViewHierarchyAdapter>(IID_ITREEVIEWHIERARCHYADAPTER);
}

// Gives the displayed rows from top to bottom as "error|page". A row or cell without a widget
// leaves its part empty, so a row with neither reads "|".
std::vector<std::string> PanelTest::Rows() const {
  std::vector<std::string> rows;
  ITreeViewMgr* mgr = TreeMgr();
  if (!mgr) return rows;
  for (int32 i = 0; i < mgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = mgr->GetNthDisplayedNode(i);
    // Brings the row into view before its widget is asked for, so calling Rows moves the tree's
    // scroll position.
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    InterfacePtr<IPanelControlData> cells(mgr->GetNodeWidget(node), IID_IPANELCONTROLDATA);
    auto text = [&](WidgetID id) {
      auto* view = cells ? dynamic_cast<LMControlView*>(cells->FindWidget(id, 1)) : nullptr;
      return view ? view->GetDisplayText().GetUTF8String() : std::string();
    };
    rows.push_back(text(kPreflightUIErrorColumnWID) + "|" + text(kPreflightUIPageColumnWID));
  }
  return rows;
}

// Takes the key from the node's description: "TVDBID: abc" gives "abc". rfind from position 0
// matches at the start only, and a node described otherwise gives an empty string.
std::string PanelTest::KeyOf(const NodeID& node) {
  const std::string description = node.GetDescription().GetUTF8String();
  const std::string prefix = "TVDBID: ";
  return description.rfind(prefix, 0) == 0 ? description.substr(prefix.size()) : std::string();
}

}  // namespace paneltest
