// layoria panel: opens a document, shows the Preflight panel in front of its
// window, waits for the preflight engine and prints the panel as its user
// sees it: the status text, then the rows of the errors tree with their
// indent, error text and page. The panel is reached only through the host's
// panel manager, its action manager and the panel's widget IDs.
#include <iomanip>
#include <iostream>

#include "host/core/CmdUtils.h"
#include "host/core/IApplication.h"
#include "host/core/ICommand.h"
#include "host/core/ISession.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlView.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/app/HostRun.h"

namespace layoria::app {

namespace {
// The Preflight panel's widgets, as the plug-in's resources name them.
constexpr WidgetID kPanelWID = 0x20B65;
constexpr WidgetID kErrorTreeWID = 0x20B6D;
constexpr WidgetID kStatusTextWID = 0x20BA9;
constexpr WidgetID kErrorColumnWID = 0x20B79;
constexpr WidgetID kPageColumnWID = 0x20B7A;
// The panel menu's rows-per-error items.
struct RowsAction {
  const char* fName;
  ActionID fAction;
};
constexpr RowsAction kRowsActions[] = {{"25", 0x20B14}, {"50", 0x20B15}, {"100", 0x20B16}, {"all", 0x20B17}};

template <class T>
T* QueryOnApplication(InterfaceID iid) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return app ? static_cast<T*>(app->QueryInterface(iid)) : nullptr;
}

WideString ShownText(IControlView* view) {
  auto* lm = dynamic_cast<LMControlView*>(view);
  return lm ? lm->GetDisplayText() : WideString();
}

int Run(const GlobalOptions& globals, const std::vector<std::string>& args) {
  std::string file, png;
  ActionID rowsAction = 0;
  bool expandAll = false;
  GlobalOptions options = globals;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
      return args[++i];
    };
    if (args[i] == "--rows-per-error") {
      const std::string& rows = value();
      for (const RowsAction& choice : kRowsActions)
        if (rows == choice.fName) rowsAction = choice.fAction;
      if (!rowsAction) throw UsageError{"--rows-per-error takes 25, 50, 100 or all, not \"" + rows + "\""};
    } else if (args[i] == "--expand") {
      if (value() != "all") throw UsageError{"--expand takes all"};
      expandAll = true;
    } else if (args[i] == "--png") {
      png = value();
    } else if (args[i] == "--rtl") {
      options.fLocale = "he_IL";
    } else if (!args[i].empty() && args[i][0] == '-') {
      throw UsageError{"unknown panel argument " + args[i]};
    } else if (file.empty()) {
      file = args[i];
    } else {
      throw UsageError{"panel takes one document"};
    }
  }
  if (file.empty()) throw UsageError{"panel needs a document FILE"};

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;

  Utils<IDocumentCmdUtils> docCommands;
  InterfacePtr<ICommand> open(docCommands ? docCommands->CreateOpenDocCommand(LYFile(file), kSuppressUI) : nullptr);
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) {
    std::cerr << "layoria: " << file << ": the document cannot be opened\n";
    return kExitFailure;
  }
  InterfacePtr<IPanelMgr> panels(QueryOnApplication<IPanelMgr>(IID_IPANELMGR));
  if (!panels || !panels->ShowPanelByWidgetID(kPanelWID)) {
    std::cerr << "layoria: the Preflight panel cannot be shown\n";
    return kExitFailure;
  }
  panels->MakePanelActive(kPanelWID);
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  if (driver) driver->PumpIdle();
  if (rowsAction) {
    InterfacePtr<IActionManager> actions(QueryOnApplication<IActionManager>(IID_IACTIONMANAGER));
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
    for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i) treeMgr->ExpandNode(treeMgr->GetNthDisplayedNode(i), true);
    if (driver) driver->PumpIdle();
  }

  std::cout << ShownText(widgets->FindWidget(kStatusTextWID)) << "\n";
  // Rows are read from the row widgets, so every row is brought into view.
  for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = treeMgr->GetNthDisplayedNode(i);
    treeMgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    IControlView* row = treeMgr->GetNodeWidget(node);
    InterfacePtr<IPanelControlData> cells(row, IID_IPANELCONTROLDATA);
    if (!cells) continue;
    const WideString error = ShownText(cells->FindWidget(kErrorColumnWID, 1));
    const WideString page = ShownText(cells->FindWidget(kPageColumnWID, 1));
    int32 depth = 0;  // 0 for the top level
    for (NodeID up = adapter ? adapter->GetParentNode(node) : NodeID(); up && up != treeMgr->GetRootNode();
         up = adapter->GetParentNode(up))
      ++depth;
    std::cout << std::string(static_cast<std::size_t>(depth) * 2, ' ') << error;
    if (!page.empty()) std::cout << "  [" << page << "]";
    std::cout << "\n";
  }
  if (treeMgr->GetNumDisplayedNodes() > 0) treeMgr->ScrollToNode(treeMgr->GetNthDisplayedNode(0), ITreeViewMgr::kScrollToTop);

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

const AppCommandRegistrar kRegistrar{AppCommand{
    "panel", "panel FILE [--rows-per-error 25|50|100|all] [--expand all] [--png OUT] [--rtl]",
    "shows the Preflight panel for a document and prints what it shows",
    "Opens FILE, shows the Preflight panel in front of its window, waits for the preflight\n"
    "engine and prints the status text, then each row of the errors tree (indented by its\n"
    "depth) with its page in brackets. --rows-per-error sets the panel's limit through its\n"
    "menu, --expand all opens every row, --png writes a picture of the panel, --rtl shows\n"
    "it right to left (Hebrew).",
    &Run}};
}  // namespace

}  // namespace layoria::app
