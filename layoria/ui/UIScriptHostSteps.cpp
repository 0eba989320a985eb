/*
 * Carries out script steps already split into words, the first word choosing the branch. Handles
 * says whether a step belongs here, Check tests its word count and numbers, and Run performs it.
 * The order matters: Check reads the verb without testing for an empty list, and Run unwraps
 * Number results that only Check has proved valid. Nothing is kept here between steps; open
 * documents, menus and queued answers live in the host and its dialog driver.
 */
#include "layoria/ui/UIScriptHostSteps.h"

#include <filesystem>
#include <optional>

#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/BookPanelIDs.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/ui/UIScript.h"
#include "layoria/ui/WindowList.h"

namespace layoria::UIScriptHostSteps {

namespace {
// Base 0 lets the prefix choose the base, so "0x20B65" gives 133989 and "010" gives 8. Null means
// the word is not a 32-bit unsigned number, which the menu steps use to tell a label from an
// action.
std::optional<uint32> Number(const std::string& word) {
  try {
    std::size_t used = 0;
    const long long n = std::stoll(word, &used, 0);
    // stoll stops at the first character it cannot use: "12px" gives 12 with 2 of 4 characters
    // used and is refused. The range test must come before the cast, which would wrap larger
    // values.
    if (used != word.size() || n < 0 || n > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<uint32>(n);
  } catch (...) {
    // stoll throws for a word without digits and for a value beyond long long; both just mean "not
    // a number" here.
    return std::nullopt;
  }
}

std::string PathIn(const UIScriptContext& context, const std::string& path) {
  std::filesystem::path p(path);
  // An absolute path ignores the base folder; without a base folder a relative path stays relative
  // to the working directory.
  if (p.is_relative() && !context.fBaseFolder.empty()) p = std::filesystem::path(context.fBaseFolder) / p;
  // Works on the text alone, so the file need not exist: base "scripts" with "out/../a.html" gives
  // "scripts/a.html".
  return p.lexically_normal().string();
}

// The returned pointer carries no reference, as the InterfacePtr gives up its own on return.
// Callers must not release it and must test it for null.
IDialogDriver* Dialogs() {
  InterfacePtr<IDialogDriver> dialogs(DialogDriverUtils::QueryDialogDriver());
  return dialogs.get();  // the UI driver's boss keeps it
}
}  // namespace

bool Handles(const std::vector<std::string>& w) {
  if (w.empty()) return false;
  const std::string& verb = w[0];
  // Of the expect steps only "expect file" is claimed; the size test keeps a bare "expect" from
  // reading a missing word.
  return verb == "document" || verb == "save" || verb == "panel" || verb == "menu" || verb == "popup" ||
         verb == "answer" || verb == "dialog" || verb == "book" || (verb == "expect" && w.size() > 1 && w[1] == "file");
}

std::string Check(const std::vector<std::string>& w) {
  const std::string& verb = w[0];
  const std::size_t n = w.size();
  if (verb == "document") return n == 2 ? "" : "document takes one file";
  if (verb == "save") return n <= 2 ? "" : "save takes nothing or the file to save the front document as";
  if (verb == "panel") return n == 2 && Number(w[1]) ? "" : "panel takes a panel's widget ID";
  if (verb == "book") return n == 2 ? "" : "book takes one file";
  if (verb == "dialog") {
    if (n == 2 && Number(w[1])) return "";
    const bool withPlugIn = n == 4 && Number(w[1]) && w[2] == "plugin" && Number(w[3]);
    return withPlugIn ? "" : "dialog takes a view resource ID [plugin ID]";
  }
  if (verb == "menu") return n == 3 && Number(w[1]) ? "" : "menu takes a panel's widget ID and an item (action or label)";
  if (verb == "popup") return n == 3 && Number(w[1]) ? "" : "popup takes a menu button's widget ID and an item (action or label)";
  if (verb == "answer") {
    if (n == 3 && w[1] == "alert")
      return Number(w[2]) && *Number(w[2]) >= 1 && *Number(w[2]) <= 3 ? "" : "answer alert takes a button, 1 to 3";
    if (n == 3 && w[1] == "file") return "";
    return "answer takes \"alert BUTTON\" or \"file PATH\" (or \"file cancel\")";
  }
  // expect file PATH exists|missing
  return n == 4 && (w[3] == "exists" || w[3] == "missing") ? "" : "expect file takes a path and exists or missing";
}

bool Run(const std::vector<std::string>& w, const UIScriptContext& context, std::string* failure) {
  auto fail = [&](const std::string& why) {
    if (failure) *failure = why;
    return false;
  };
  const std::string& verb = w[0];
  if (verb == "document") {
    const std::string file = PathIn(context, w[1]);
    Utils<IDocumentCmdUtils> commands;
    InterfacePtr<ICommand> open(commands ? commands->CreateOpenDocCommand(LYFile(file), kSuppressUI) : nullptr);
    if (!open) return fail("no document can be opened");
    if (CmdUtils::ProcessCommand(open.get()) != kSuccess) return fail(file + " cannot be opened");
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "book") {
    const std::string file = PathIn(context, w[1]);
    Utils<IBookUtils> books;
    if (!books) return fail("no book can be opened");
    if (books->OpenBook(LYFile(file)) != kSuccess) return fail(books->GetLastErrorMessage().GetUTF8String());
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    if (!panels || !panels->MakePanelActive(kBookPanelWidgetID)) return fail("the book panel cannot be shown");
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "save") {
    Utils<ILayoutUIUtils> layout;
    IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
    InterfacePtr<IDocFileHandler> handler(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
    if (!front || !handler) return fail("no document is open");
    const ErrorCode saved = w.size() == 2 ? handler->SaveAs(::GetUIDRef(front), LYFile(PathIn(context, w[1])), kSuppressUI)
                                          : handler->Save(::GetUIDRef(front), kSuppressUI);
    if (saved != kSuccess) return fail(handler->GetLastErrorMessage().GetUTF8String());
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "panel") {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    if (!panels || !panels->MakePanelActive(*Number(w[1]))) return fail("there is no panel " + w[1]);
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "dialog") {
    // A modal dialog: the steps that follow are its user's, until one closes it.
    InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
    const PluginID plugin = w.size() == 4 ? *Number(w[3]) : context.fPlugin;
    InterfacePtr<IDialog> dialog(
        mgr ? mgr->CreateNewDialog(RsrcSpec::View(plugin, *Number(w[1])), IDialog::kMovableModal) : nullptr);
    if (!dialog) return fail("there is no dialog " + w[1]);
    // The failure list can already hold entries from earlier, so only growth counts: 2 entries
    // before and 3 after fail this step with the third.
    const std::size_t failuresBefore = Dialogs() ? Dialogs()->GetFailures().size() : 0;
    dialog->Open();
    WindowList::UpdateAll();
    // The steps that follow run inside this call, through UIScript::RunNextStep, so Run can be
    // entered again before it returns.
    dialog->WaitForDialog();
    WindowList::UpdateAll();
    // A script that ends before a step closes the dialog has it closed as
    // cancelled: that is a failure of the script, not a cancel.
    const std::vector<std::string> failures = Dialogs() ? Dialogs()->GetFailures() : std::vector<std::string>();
    if (failures.size() > failuresBefore) return fail(failures.back());
    return true;
  }
  IDialogDriver* dialogs = Dialogs();
  if (!dialogs) return fail("no session is running");
  if (verb == "menu" || verb == "popup") {
    const bool opened =
        verb == "menu" ? dialogs->OpenPanelMenu(*Number(w[1])) : dialogs->OpenPopupMenu(*Number(w[1]));
    if (!opened) return fail(dialogs->GetLastFailure());
    // A word that reads as a number is taken as an action ID, so a label made only of digits is
    // never looked up as a label.
    const auto action = Number(w[2]);
    const bool chosen = action ? dialogs->ChooseMenuAction(*action) : dialogs->ChooseMenuItem(WideString(w[2]));
    if (!chosen) {
      // Copied before CloseMenu, so that closing the menu cannot change the reason reported.
      const std::string why = dialogs->GetLastFailure();
      dialogs->CloseMenu();
      return fail(why);
    }
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "answer") {
    // Answers wait for a later alert or file dialog, so this step must come before the one that
    // raises it. Check has limited the button to 1 to 3, so the cast keeps its value.
    if (w[1] == "alert") dialogs->QueueAlertAnswer(AlertAnswer::Button(static_cast<int16>(*Number(w[2]))));
    else if (w[2] == "cancel") dialogs->QueueFileAnswer(FileAnswer::Cancel());
    else dialogs->QueueFileAnswer(FileAnswer::Choose(LYFile(PathIn(context, w[2]))));
    return true;
  }
  // expect file
  const std::string path = PathIn(context, w[2]);
  std::error_code ec;
  // With an error code passed, exists does not throw; a path that cannot be examined counts as
  // missing.
  const bool exists = std::filesystem::exists(path, ec);
  if (exists == (w[3] == "exists")) return true;
  return fail(exists ? path + " exists" : path + " does not exist");
}

}  // namespace layoria::UIScriptHostSteps
