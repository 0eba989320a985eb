// layoria panel: opens a document, shows the Preflight panel in front of its
// window, waits for the preflight engine and prints the panel as its user
// sees it: the status text, then the rows of the errors tree with their
// indent, error text and page; with a problem selected, that row and the
// info box as drawn. The panel is reached only through the host's panel
// manager, its action manager and the panel's widget IDs.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "host/core/CmdUtils.h"
#include "host/core/IApplication.h"
#include "host/core/ICommand.h"
#include "host/core/ISession.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/ProfileChoice.h"
#include "layoria/app/commands/PanelCommandInfoBox.h"
#include "layoria/ui/WindowsPicture.h"

namespace layoria::app {

namespace {
// The Preflight panel's widgets, as the plug-in's resources name them.
constexpr WidgetID kPanelWID = 0x20B65;
constexpr WidgetID kErrorTreeWID = 0x20B6D;
constexpr WidgetID kStatusTextWID = 0x20BA9;
// The two column IDs are looked up inside each row's widget, not in the panel, so the same ID
// occurs once per row.
constexpr WidgetID kErrorColumnWID = 0x20B79;
constexpr WidgetID kPageColumnWID = 0x20B7A;
constexpr WidgetID kInfoBoxTextWID = 0x20B71;
// The panel menu's rows-per-error items.
struct RowsAction {
  // Compared with the option's text as typed, so "025" does not match "25".
  const char* fName;
  ActionID fAction;
};
// Run uses action 0 for "no choice made", so an entry with ID 0 could not be selected.
constexpr RowsAction kRowsActions[] = {{"25", 0x20B14}, {"50", 0x20B15}, {"100", 0x20B16}, {"all", 0x20B17}};

// Gives the text as displayed. The cast yields null for a null view and for one of another type,
// so a widget that was not found reads as empty text.
WideString ShownText(IControlView* view) {
  auto* lm = dynamic_cast<LMControlView*>(view);
  return lm ? lm->GetDisplayText() : WideString();
}

// A row as printed: indented by its depth, its error text, its page in
// brackets. Rows are read from the row widgets, so the row is brought into view.
std::string RowText(ITreeViewMgr* treeMgr, const ITreeViewHierarchyAdapter* adapter, const NodeID& node, bool indent) {
  // This moves the list, so Run has to set the scroll position again after printing rows and
  // before it clicks or takes a picture.
  treeMgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
  InterfacePtr<IPanelControlData> cells(treeMgr->GetNodeWidget(node), IID_IPANELCONTROLDATA);
  // A row without a widget becomes an empty string, and the list then has a blank line in its
  // place, so the line numbers still match --select.
  if (!cells) return std::string();
  const WideString error = ShownText(cells->FindWidget(kErrorColumnWID, 1));
  const WideString page = ShownText(cells->FindWidget(kPageColumnWID, 1));
  // Counts the parents between the row and the root, leaving the root out: a row two levels below
  // the top gets depth 2 and four spaces. Without an adapter the depth stays 0.
  int32 depth = 0;  // 0 for the top level
  for (NodeID up = adapter ? adapter->GetParentNode(node) : NodeID(); up && up != treeMgr->GetRootNode();
       up = adapter->GetParentNode(up))
    ++depth;
  std::string text = std::string(indent ? static_cast<std::size_t>(depth) * 2 : 0, ' ') + error.GetUTF8String();
  if (!page.empty()) text += "  [" + page.GetUTF8String() + "]";
  return text;
}

struct Arguments {
  // An empty string means the option was not given. The row number and the row limit stay as text
  // so that Run can check them and word its own usage errors.
  std::string fFile, fPng, fProfile, fRows, fExpand, fSelect, fSelectKey, fWindowPng;
  bool fKeys = false;
  bool fGo = false;
  bool fRtl = false;
};

// The arguments are checked first, so a usage error is raised before the host starts. After that
// the order matters: the profile is applied before the panel opens, the row limit and expansion
// come before the selection, and the pictures come last.
int Run(const GlobalOptions& globals, const Arguments& arguments) {
  const std::string& file = arguments.fFile;
  const std::string& png = arguments.fPng;
  const std::string& profile = arguments.fProfile;
  const std::string& selectKey = arguments.fSelectKey;
  const bool showKeys = arguments.fKeys;
  const std::string& windowPng = arguments.fWindowPng;
  const bool go = arguments.fGo;
  // A copy, because the caller's options are const and the right-to-left locale is meant for this
  // run only.
  GlobalOptions options = globals;
  if (arguments.fRtl) options.fLocale = "he_IL";
  ActionID rowsAction = 0;
  if (!arguments.fRows.empty()) {
    for (const RowsAction& choice : kRowsActions)
      if (arguments.fRows == choice.fName) rowsAction = choice.fAction;
    // Still 0 here means that no name in the table matched.
    if (!rowsAction) throw UsageError{"--rows-per-error takes 25, 50, 100 or all, not \"" + arguments.fRows + "\""};
  }
  if (!arguments.fExpand.empty() && arguments.fExpand != "all") throw UsageError{"--expand takes all"};
  const bool expandAll = arguments.fExpand == "all";
  int32 selectRow = 0;  // 1 for the first row printed
  if (!arguments.fSelect.empty()) {
    const std::string& row = arguments.fSelect;
    try {
      std::size_t used = 0;
      selectRow = std::stoi(row, &used);
      // stoi stops at the first character it cannot use: "3x" gives 3 with used at 1, not 2, and
      // is refused. Numbers below 1 are refused too, since rows count from 1.
      if (used != row.size() || selectRow < 1) selectRow = 0;
    } catch (...) {
      // stoi throws for text without a number, such as "abc", and for a number too large for int.
      // Both end in the same usage error.
      selectRow = 0;
    }
    if (!selectRow) throw UsageError{"--select takes a row number from 1, not \"" + row + "\""};
  }
  if (selectRow && !selectKey.empty()) throw UsageError{"--select and --select-key choose one row: give one of them"};
  if (go && !selectRow && selectKey.empty()) throw UsageError{"--go goes to the selected row: give --select or --select-key"};

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  int status = kExitSuccess;
  // Done before the document is opened. When there is no choice to go on with, status holds the
  // exit code that Choose set.
  const std::optional<ProfileChoice> choice = ProfileChoice::Choose(profile, &status);
  if (!choice) return status;

  Utils<IDocumentCmdUtils> docCommands;
  InterfacePtr<ICommand> open(docCommands ? docCommands->CreateOpenDocCommand(LYFile(file), kSuppressUI) : nullptr);
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) {
    std::cerr << "layoria: " << file << ": the document cannot be opened\n";
    return kExitFailure;
  }
  // The document's own profile needs no step. Any other is applied to the front document, the one
  // just opened, before the panel is shown, so the rows come from the chosen profile.
  if (choice->fKind != ProfileChoice::Kind::kDocument) {
    Utils<ILayoutUIUtils> layout;
    IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front || choice->ApplyTo(::GetDataBase(front)) != kSuccess) {
      std::cerr << "layoria: " << file << ": the document cannot be checked with that profile\n";
      return kExitFailure;
    }
  }
  InterfacePtr<IPanelMgr> panels(HostRun::QueryOnApplication<IPanelMgr>(IID_IPANELMGR));
  if (!panels || !panels->ShowPanelByWidgetID(kPanelWID)) {
    std::cerr << "layoria: the Preflight panel cannot be shown\n";
    return kExitFailure;
  }
  panels->MakePanelActive(kPanelWID);
  // May be null. The idle calls are then skipped and the rows are still printed; only --go and
  // --png fail without a driver.
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  if (driver) driver->PumpIdle();
  // Goes through the panel's menu action, so the panel must already be shown. It changes how many
  // rows there are and therefore precedes everything that counts them.
  if (rowsAction) {
    InterfacePtr<IActionManager> actions(HostRun::QueryOnApplication<IActionManager>(IID_IACTIONMANAGER));
    if (!actions || !actions->PerformAction(rowsAction, panels->GetPanelFromWidgetID(kPanelWID))) {
      std::cerr << "layoria: the panel's rows per error cannot be set\n";
      return kExitFailure;
    }
    if (driver) driver->PumpIdle();
  }

  IControlView* panel = panels->GetPanelFromWidgetID(kPanelWID);
  InterfacePtr<IPanelControlData> widgets(panel, IID_IPANELCONTROLDATA);
  IControlView* tree = widgets ? widgets->FindWidget(kErrorTreeWID) : nullptr;
  InterfacePtr<ITreeViewMgr> treeMgr(tree, IID_ITREEVIEWMGR);
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, IID_ITREEVIEWHIERARCHYADAPTER);
  if (!widgets || !treeMgr) {
    std::cerr << "layoria: the Preflight panel has no errors tree\n";
    return kExitFailure;
  }
  if (expandAll) {
    // The count is read again on each turn because opening a row adds its children right after it,
    // and the loop then reaches them too. With 3 rows, opening the first one's 2 children makes 5,
    // visited next at 1 and 2, so the tree opens to its full depth.
    for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i) treeMgr->ExpandNode(treeMgr->GetNthDisplayedNode(i), true);
    if (driver) driver->PumpIdle();
  }

  // The row to select, by its number in the list as printed or by its record key.
  NodeID selected;
  if (selectRow) {
    // Tested after --expand has been carried out, so the number refers to the rows as they are
    // listed with that option.
    if (selectRow > treeMgr->GetNumDisplayedNodes()) {
      std::cerr << "layoria: --select " << selectRow << ": there is no row " << selectRow << " (the panel shows "
                << treeMgr->GetNumDisplayedNodes() << ")\n";
      return kExitFailure;
    }
    // Row numbers start at 1 and node positions at 0, so row 1 is node 0.
    selected = treeMgr->GetNthDisplayedNode(selectRow - 1);
  } else if (!selectKey.empty()) {
    // Searches the hierarchy and not the displayed rows, so the row may lie under a closed one;
    // scrolling to it below opens the way.
    selected = PanelCommandInfoBox::FindNode(adapter.get(), selectKey);
    if (!selected) {
      std::cerr << "layoria: --select-key: no row of the panel has the key \"" << selectKey << "\"\n";
      return kExitFailure;
    }
  }
  InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
  if (selected && controller) {
    // Clears any earlier selection, so the info box describes this one row.
    controller->DeselectAll();
    controller->Select(selected);
    treeMgr->ScrollToNode(selected, ITreeViewMgr::kScrollIntoView);  // its rows open
    if (driver) driver->PumpIdle();
  }

  std::cout << ShownText(widgets->FindWidget(kStatusTextWID)) << "\n";
  // The count is asked for again, as selecting by key may have opened more rows since the earlier
  // check.
  for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = treeMgr->GetNthDisplayedNode(i);
    std::cout << RowText(treeMgr.get(), adapter.get(), node, true);
    if (showKeys) std::cout << "  {" << PanelCommandInfoBox::KeyOf(node) << "}";
    std::cout << "\n";
  }
  if (selected) {
    // Printed without indent, because the row stands apart from its parents here.
    std::cout << "Selected: " << RowText(treeMgr.get(), adapter.get(), selected, false) << "\n";
    std::cout << "Info:\n";
    // Read only now, after the selection and the idle call that followed it, so the box has the
    // text of the selected row.
    for (const std::string& line : PanelCommandInfoBox::DrawnLines(widgets->FindWidget(kInfoBoxTextWID)))
      std::cout << "  " << line << "\n";
    // The picture shows the selected row.
    treeMgr->ScrollToNode(selected, ITreeViewMgr::kScrollIntoView);
  } else if (treeMgr->GetNumDisplayedNodes() > 0) {
    // Printing left the list at its last row; with nothing selected the picture should show it
    // from the top.
    treeMgr->ScrollToNode(treeMgr->GetNthDisplayedNode(0), ITreeViewMgr::kScrollToTop);
  }

  if (go) {
    // As the user does: a double-click on the row.
    IWindow* window = panels->GetPanelWindow(kPanelWID);
    if (window) window->BringToFront();
    // The argument checks guarantee that --go comes with a row, and a row that was not found has
    // returned already. It was scrolled into view just above, so it should have a widget.
    IControlView* row = treeMgr->GetNodeWidget(selected);
    const ZmRect box = row ? WidgetUtils::GetVisibleBBox(row) : ZmRect();
    // The click goes 40 units in from the row's left edge, at half its height, rounded down to
    // whole coordinates: a left edge of 12.5 and a centre of 30.5 give 52 and 30. A row without a
    // widget has an empty box and is refused.
    if (box.IsEmpty() || !driver ||
        !driver->DoubleClickAt(ZmPoint(std::floor(box.Left()) + 40, std::floor(box.CenterY())))) {
      std::cerr << "layoria: the selected row cannot be double-clicked\n";
      return kExitFailure;
    }
    // Lets the jump take effect before the layout view is read.
    driver->PumpIdle();
    const LayoutReading layout = driver->ReadLayoutView();
    std::cout << "Layout: page " << layout.fPageName.GetUTF8String();
    // The first frame brings the label and the others only a space, so frames 7 and 9 on page 3
    // print as "Layout: page 3, frame 7 9".
    for (uint32 frame : layout.fSelectedFrames) std::cout << (frame == layout.fSelectedFrames.front() ? ", frame " : " ") << frame;
    std::cout << "\n";
  }
  // Follows the double-click, so with --go the picture shows the page that was jumped to.
  if (!windowPng.empty()) {
    if (IWindow* window = panels->GetPanelWindow(kPanelWID)) window->BringToFront();
    std::string error;
    if (!WindowsPicture::WriteOpenWindows(windowPng, &error)) {
      std::cerr << "layoria: " << error << "\n";
      return kExitFailure;
    }
  }
  // The panel is brought to the front for its own picture too, since --window-png may not have
  // been given. Rows already printed stay printed if the picture fails; only the exit status
  // changes.
  if (!png.empty()) {
    IWindow* window = panels->GetPanelWindow(kPanelWID);
    if (window) window->BringToFront();
    if (!driver || !driver->TakePicture(png)) {
      std::cerr << "layoria: " << png << ": the picture cannot be written\n";
      return kExitFailure;
    }
  }
  return kExitSuccess;
}

// The returned function shares ownership of the struct the parser writes to, so the values are
// still there when the command runs.
ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  app.add_option("FILE", arguments->fFile, "the document")->required();
  app.add_option("--profile", arguments->fProfile, "check with a stored profile or an interchange file's")
      ->type_name("NAME|FILE");
  app.add_option("--rows-per-error", arguments->fRows, "the panel's limit, set through its menu")
      ->type_name("25|50|100|all");
  app.add_option("--expand", arguments->fExpand, "all: open every row")->type_name("all");
  app.add_option("--select", arguments->fSelect, "select the ROWth row printed (1 is the first)")->type_name("ROW");
  app.add_option("--select-key", arguments->fSelectKey, "select the row of that record key (its rows open)")
      ->type_name("KEY");
  app.add_flag("--keys", arguments->fKeys, "print each row's key in braces");
  app.add_flag("--go", arguments->fGo, "go to the selected row's problem as a double-click does");
  app.add_option("--png", arguments->fPng, "write a picture of the panel")->type_name("OUT");
  app.add_option("--window-png", arguments->fWindowPng, "write a picture of the document window beside the panel")
      ->type_name("OUT");
  app.add_flag("--rtl", arguments->fRtl, "right to left (Hebrew)");
  return [arguments](const GlobalOptions& globals) { return Run(globals, *arguments); };
}

// Adds the command to the program's list through its constructor, before main begins; Declare is
// called only when the options are set up.
const AppCommandRegistrar kRegistrar{AppCommand{
    "panel",
    "",
    "shows the Preflight panel for a document and prints what it shows",
    "Opens FILE, shows the Preflight panel in front of its window, waits for the preflight\n"
    "engine and prints the status text, then each row of the errors tree (indented by its\n"
    "depth) with its page in brackets. --rows-per-error sets the panel's limit through its\n"
    "menu, --expand all opens every row, --png writes a picture of the panel, --rtl shows\n"
    "it right to left (Hebrew). --profile checks the document with a stored profile or the\n"
    "profile of an interchange file, as `layoria preflight --profile` does.\n"
    "--select ROW selects the ROWth row printed (1 is the first), --select-key KEY the row\n"
    "of that record key (its rows open); --keys prints each row's key in braces. With a\n"
    "row selected the selected row follows the list, then the info box as drawn, one line\n"
    "at a time, with its bold text between ** (\"**Font: **Padlock Sans\").\n"
    "--go double-clicks the selected row, as the user does to go to its problem, and\n"
    "prints the page the document window then shows and its selected frames.\n"
    "--window-png writes a picture of the document window with the panel beside it.\n",
    nullptr, Declare}};
}  // namespace

}  // namespace layoria::app
