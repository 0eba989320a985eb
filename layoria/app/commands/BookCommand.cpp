// layoria book: a book shown in the book panel, printed as its user reads
// it (with what the current-book service answers) and pictured.
#include <iostream>
#include <memory>
#include <sstream>

#include <CLI/CLI.hpp>

#include "host/core/IDataBase.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/BookPanelIDs.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentMgr.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/ICurrentBookService.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/app/HostRun.h"
#include "layoria/doc/bookpanel/BookPanelRows.h"
#include "layoria/ui/WindowList.h"

namespace layoria::app {
namespace {

// "1,3" as book indexes 0 and 2.
std::vector<int32> ParseSelection(const std::string& text) {
  // Each part must be a whole number from 1 up. "2x" fails because stoi uses one of its two
  // characters, while "x", an empty part as in "1,,3" and a number too large for int make stoi
  // throw, which leaves used at 0. The upper bound is not known here; Run checks it once the book
  // is open.
  std::vector<int32> rows;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    std::size_t used = 0;
    int n = 0;
    try {
      n = std::stoi(part, &used);
    } catch (...) {
      used = 0;
    }
    if (used == 0 || used != part.size() || n < 1) throw UsageError{"book: --select takes document numbers (1,3)"};
    rows.push_back(n - 1);
  }
  return rows;
}

// Translates a copy, so the caller's string keeps its key.
std::string Shown(const ZmString& text) {
  ZmString shown = text;
  shown.Translate();
  return shown.GetUTF8String();
}

// What the command line gave. An empty fSelect leaves the book's selection as it is, and an empty
// fPng means no picture.
struct Arguments {
  std::string fFile;
  std::string fPng;
  std::string fSelect;
  bool fRtl = false;
};

// Opens the book, applies the selection, shows the panel and then reads the text back from the
// panel's widgets, so what is printed is what the panel holds and not a second rendering of the
// book.
int Run(const GlobalOptions& globals, const Arguments& arguments) {
  const std::string& file = arguments.fFile;
  const std::string& png = arguments.fPng;
  // Parsed before the host starts, so a malformed list is refused without starting it.
  const std::vector<int32> select = arguments.fSelect.empty() ? std::vector<int32>() : ParseSelection(arguments.fSelect);
  GlobalOptions options = globals;
  // Takes the place of any locale in the global options, for this run's copy only.
  if (arguments.fRtl) options.fLocale = "he_IL";

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  Utils<IBookUtils> books;
  IBook* book = nullptr;
  // Three conditions count as failure: no book service, an error code, or success without a book.
  // The message comes from the service when there is one, otherwise it names the file.
  if (!books || books->OpenBook(LYFile(file), &book) != kSuccess || !book) {
    std::cerr << "layoria: " << (books ? books->GetLastErrorMessage().GetUTF8String() : file + ": no books") << "\n";
    return kExitFailure;
  }
  InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);
  if (contents && !select.empty()) {
    // The selection is gathered completely before it is set, so a number out of range throws
    // without leaving part of it applied.
    UIDList chosen(::GetDataBase(book));
    for (int32 index : select) {
      // Indexes start at 0 here: in a book of three documents, --select 3 arrives as 2 and passes,
      // and --select 4 arrives as 3 and is a usage error.
      if (index >= contents->GetContentCount())
        throw UsageError{"book: the book has " + std::to_string(contents->GetContentCount()) + " documents"};
      chosen.Append(contents->GetNthContent(index));
    }
    contents->SetSelectedContents(chosen);
  }
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  if (!panels || !panels->MakePanelActive(kBookPanelWidgetID)) {
    std::cerr << "layoria: the book panel cannot be shown\n";
    return kExitFailure;
  }
  WindowList::UpdateAll();

  // The panel as read.
  InterfacePtr<IPanelControlData> panel(panels->GetPanelFromWidgetID(kBookPanelWidgetID), IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> name(panel ? panel->FindWidget(kBookPanelNameWidgetID) : nullptr,
                                      IID_ITEXTCONTROLDATA);
  InterfacePtr<IStringListControlData> rows(panel ? panel->FindWidget(kBookPanelListWidgetID) : nullptr,
                                            IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<ITextControlData> status(panel ? panel->FindWidget(kBookPanelStatusWidgetID) : nullptr,
                                        IID_ITEXTCONTROLDATA);
  if (name) std::cout << Shown(name->GetString()) << "\n";
  // The row text comes from the panel's list but the selection mark comes from these rows, paired
  // by index. Both must therefore be in the same order; the size test in the loop covers a list
  // that is longer than the rows.
  const auto documents = doc::BookPanelRows::Of(book);
  for (int32 i = 0; rows && i < rows->Length(); ++i) {
    const bool selected = i < static_cast<int32>(documents.size()) && documents[i].fSelected;
    std::cout << (selected ? "  [x] " : "  [ ] ") << Shown(rows->GetString(i)) << "\n";
  }
  if (status) std::cout << Shown(status->GetString()) << "\n";

  // What plug-ins are told of the current book.
  Utils<ICurrentBookService> current;
  // Without a current book this line is left out and the run can still succeed.
  if (current && current->GetBook()) {
    const UIDList selected = current->GetSelectedDocuments();
    std::cout << "current book: " << current->GetBook()->GetBookName().GetUTF8String() << ", "
              << current->GetDocumentCount() << " documents, " << current->GetSelectedDocumentCount()
              << " selected (UIDs";
    for (int32 i = 0; i < selected.Length(); ++i) std::cout << " " << selected[i];
    std::cout << ")\n";
  }

  // Comes after the printing, so the text is already out when the picture fails and turns the exit
  // status into a failure.
  if (!png.empty()) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    if (!driver || !driver->TakePicture(png)) {
      std::cerr << "layoria: " << png << ": the picture cannot be written\n";
      return kExitFailure;
    }
  }
  return kExitSuccess;
}

ParsedCommand Declare(CLI::App& app) {
  // CLI11 keeps references to these fields and fills them when it parses, after this function has
  // returned. The returned command holds the shared pointer too, so the values are still there
  // when it runs.
  auto arguments = std::make_shared<Arguments>();
  app.add_option("FILE", arguments->fFile, "the book (.lybook)")->required();
  app.add_option("--select", arguments->fSelect, "select these documents, by number from 1")->type_name("N[,N]...");
  app.add_option("--png", arguments->fPng, "write a picture of the panel")->type_name("OUT");
  app.add_flag("--rtl", arguments->fRtl, "right to left (Hebrew)");
  return [arguments](const GlobalOptions& globals) { return Run(globals, *arguments); };
}

// Run and Declare are local to this file and reached only through this object, which is built
// during static initialization.
const AppCommandRegistrar gBook({"book", "",
                                 "show a book in the book panel",
                                 "Opens the book FILE (.lybook), makes it the current book and shows it in the\n"
                                 "book panel; --select selects its documents by number (1 is the first) as\n"
                                 "clicks in the panel do. Prints the panel as read: the book's name, each\n"
                                 "document in book order with [x] when selected (a document whose file is\n"
                                 "missing says so), the count of selected documents, then what the\n"
                                 "current-book service answers plug-ins (documents, selected, their UIDs).\n"
                                 "--png writes a picture of the panel, --rtl shows it right to left (Hebrew).\n"
                                 "Exit 3 for a book that cannot be read.\n"
                                 "Example: layoria book samples/book/book.lybook --select 2 --png book.png\n",
                                 nullptr, Declare});
}  // namespace
}  // namespace layoria::app
