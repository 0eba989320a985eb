// layoria options: the plug-in's preflight options dialog, opened as its
// user opens it (for the front document, or for the application without
// one), printed as read and pictured; it is closed again as cancelled, so
// nothing is stored.
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "host/ui/IControlView.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/commands/ProfilesEdit.h"
#include "layoria/ui/WindowList.h"

namespace layoria::app {
namespace {
// These two numbers must match the plug-in's resources, or no dialog can be made. The view number
// is also the one UI scripts use in "dialog 5800", as the help text says.
constexpr PluginID kPrelumenPlugIn = 0x9C01;
constexpr RsrcID kOptionsDialogView = 5800;

// Opens the dialog, prints what it shows, takes the picture if one is asked for and closes the
// dialog, in that order, since both outputs need it open.
int Run(const GlobalOptions& globals, const WindowArguments& arguments) {
  const std::string& document = arguments.fDocument;
  const std::string& png = arguments.fPng;
  const GlobalOptions options = arguments.Apply(globals);

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  // The document's window must be in front before the dialog is made, because the dialog is for
  // the front document; an empty name leaves the application's options.
  if (!document.empty() && !OpenDocumentWindow(document)) return kExitFailure;
  WindowList::UpdateAll();
  InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
  // A missing dialog manager ends in the same null pointer as a view that cannot be made, so one
  // message covers both.
  InterfacePtr<IDialog> dialog(
      mgr ? mgr->CreateNewDialog(RsrcSpec::View(kPrelumenPlugIn, kOptionsDialogView), IDialog::kMovableModal)
          : nullptr);
  if (!dialog) {
    std::cerr << "layoria: the preflight options dialog cannot be made (is the Prelumen plug-in loaded?)\n";
    return kExitFailure;
  }
  dialog->Open();
  WindowList::UpdateAll();
  IControlView* panel = dialog->GetDialogPanel();
  // The panel's own bounding box is the area to read, so the lines come from the whole dialog.
  if (panel) PrintShownLines(panel, panel->GetBBox(), std::cout);

  int status = kExitSuccess;
  if (!png.empty()) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    if (!driver || !driver->TakePicture(png)) {
      std::cerr << "layoria: " << png << ": the picture cannot be written\n";
      // Only recorded, not returned at once, so that the dialog is still closed below.
      status = kExitFailure;
    }
  }
  dialog->Close();
  return status;
}

ParsedCommand Declare(CLI::App& app) {
  // Shared with the returned command, because parsing fills it after this function has ended.
  auto arguments = std::make_shared<WindowArguments>();
  arguments->Declare(app, "the dialog");
  return [arguments](const GlobalOptions& globals) { return Run(globals, *arguments); };
}

// The only way into this file's code: Declare hands back the function that calls Run.
const AppCommandRegistrar gOptions(
    {"options", "", "show the preflight options dialog as its user reads it",
     "Opens the plug-in's preflight options dialog as the user opens it: for the\n"
     "document FILE (--doc), whose window is then in front, or without a document\n"
     "for the application's options. Prints what it shows, a line at a time in\n"
     "reading order: [x] and [ ] for check boxes and radio buttons, <ITEM> for the\n"
     "choice of a drop-down, [TEXT] for an edit box, \"(off)\" after what cannot be\n"
     "used. --png writes a picture of the dialog, --rtl shows it right to left\n"
     "(Hebrew). The dialog is closed as cancelled: nothing is stored. UI scripts\n"
     "open it with \"dialog 5800\" and drive it with the steps that follow.\n"
     "Example: layoria --session /tmp/state options --doc samples/all-rules/all-rules.lydoc --png options.png\n",
     nullptr, Declare});
}  // namespace
}  // namespace layoria::app
