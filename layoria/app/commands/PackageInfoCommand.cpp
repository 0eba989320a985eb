// layoria package-info: what the package engine gathers for documents and
// books: the counts of the fonts, links and colors sections and the font,
// link and ink lists with their states, as text or one JSON object per
// file. Gathering reads the documents and their files and writes nothing.
//
// Exit status: 0 no problems in any file, 1 problems, 2 a usage error, 3 a
// file that cannot be read (the others are still reported).
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "host/core/ErrorUtils.h"
#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPlugInData.h"
#include "host/package/IBookPackageData.h"
#include "host/package/IDocumentPackageData.h"
#include "host/package/IPrintSettingsSummary.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/ReleaseAtExit.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::app {

namespace fs = std::filesystem;

namespace {

// The command's own statuses (README.md): 1 problems found, 3 an input that
// cannot be read.
constexpr int kStatusProblems = 1;
constexpr int kStatusUnreadable = 3;

struct Arguments {
  std::vector<std::string> fFiles;
  bool fHiddenLayers = false;
  bool fJson = false;
};

// The table is indexed by the record's status, so its order must follow those codes: 1 gives
// "missing". Only the text output uses these names; the JSON carries the number itself.
const char* FontStatusName(int32 status) {
  static const char* const kNames[] = {"OK",         "missing",         "embedded in EPS",
                                       "incomplete", "embedded in PDF", "subscribed"};
  // The bound is the number of names in the table, here 6, and has to change with it. A code
  // outside the range prints as "?" instead of reading past the end.
  return status >= 0 && status < 6 ? kNames[status] : "?";
}

// Thirteen names, indexed from 0. A code outside the table reads "unknown", the same text as entry
// 10, so the two cannot be told apart in the text output.
const char* TechnologyName(int32 technology) {
  static const char* const kNames[] = {
      "TrueType",     "Type 1",    "OpenType", "CID",     "OCF",          "OpenType CFF",  "OpenType TrueType",
      "OpenType CID", "Zentacomp", "bitmap",   "unknown", "Type 1 (CID)", "TrueType (CID)"};
  return technology >= 0 && technology < 13 ? kNames[technology] : "unknown";
}

// Type 0 has a place in the table but no name, so it prints as "?", just like a code past the
// twelve entries.
const char* LinkTypeName(int32 type) {
  static const char* const kNames[] = {
      "?",   "image",        "text", "embedded",     "EPS",         "other", "embedded EPS",
      "PDF", "embedded PDF", "WMF",  "embedded WMF", "Layoria page"};
  return type >= 0 && type < 12 ? kNames[type] : "?";
}

// Used only for links that are not embedded; PrintText writes "embedded" in place of this name for
// the others.
const char* LinkStateName(int32 state) {
  static const char* const kNames[] = {"linked", "out of date", "missing", "not checked", "inaccessible", "FPO"};
  return state >= 0 && state < 6 ? kNames[state] : "?";
}

// The second state is a separate code about colour profiles, printed beside the link state. Its
// four names are indexed from 0.
const char* SecondStateName(int32 state) {
  static const char* const kNames[] = {"no profile", "profile embedded", "profile missing", "profile assigned"};
  return state >= 0 && state < 4 ? kNames[state] : "?";
}

std::string U8(const WideString& text) { return text.GetUTF8String(); }

// Everything that is printed about one file. ReadCounts and the two gather functions fill it, and
// PrintText and ToJson read only from it, so printing can wait until the data object is finished
// and the document closed.
struct Gathered {
  std::string fFile;
  std::string fName;
  // PrintText marks a section with "[problems]" when its status is 0, which is also the value here
  // before anything is gathered. The inks status appears only in the JSON.
  int16 fFontStatus = 0, fLinkStatus = 0, fColorStatus = 0, fInksStatus = 0;
  // This array and the two below are read by position in ReadCounts, PrintText and ToJson. A new
  // or moved count has to be changed in all three, since the compiler cannot notice a swap.
  int32 f[6] = {};  // fonts: used, missing, embedded, incomplete, protected, document-installed
  int32 l[10] =
      {};           // links: found, missing, out of date, FPO, inaccessible, embedded, RGB, OPI, layer overrides, cloud
  int32 c[4] = {};  // colors: process, spot, duplicate spots, missing profiles
  bool fNoProblems = false;
  std::vector<PackageFontRecord> fFonts;
  std::vector<PackageLinkRecord> fLinks;
  std::vector<PackageInkRecord> fInks;
  std::string fPrintSettings;
  // Filled for documents only. A book leaves it empty, so its JSON has an empty
  // printSettingsLines.
  std::vector<std::string> fPrintLines;
  std::vector<std::pair<PluginID, std::string>> fPlugIns;  // a book's have no ID (0)
  bool fBook = false;
  std::vector<int32> fDocumentIndexes;  // a book's documents that are packaged
  bool fLeftOut = false;                // a document of the book could not be read
};

// What both package data objects answer.
void ReadCounts(IPackageData* data, Gathered* out) {
  // The counts come back through out-parameters, so the argument order is what gives each slot its
  // meaning: f[1] receives the missing fonts and is later printed as such.
  data->GetFontCounts(out->fFontStatus, out->f[0], out->f[1], out->f[2], out->f[3], out->f[4], out->f[5]);
  data->GetLinkCounts(out->fLinkStatus, out->l[0], out->l[1], out->l[2], out->l[3], out->l[4], out->l[5], out->l[6],
                      out->l[7], out->l[8], out->l[9]);
  data->GetColorCounts(out->fColorStatus, out->c[0], out->c[1], out->c[2], out->c[3]);
  out->fInksStatus = data->GetInksStatus();
  out->fNoProblems = data->HasNoProblems();
  data->GetFontList(out->fFonts);
  data->GetLinkList(out->fLinks);
  data->GetInkList(out->fInks);
}

// Returns false only when the data object cannot be created or refuses the document; nothing has
// been written to out by then.
bool GatherDocument(IDocument* document, bool hiddenLayers, Gathered* out) {
  InterfacePtr<IDocumentPackageData> data(CreateObject2<IDocumentPackageData>(kDocumentPackageDataBoss));
  if (!data || !data->SetDocument(document)) return false;
  // Has to precede GatherData, as it decides what that call counts and lists.
  data->SetIncludeHiddenLayers(hiddenLayers);
  data->GatherData();
  ReadCounts(data.get(), out);
  out->fPrintSettings = U8(data->GetPrintSettingsText());
  InterfacePtr<IPrintSettingsSummary> summary(CreateObject2<IPrintSettingsSummary>(kPrintSettingsSummaryBoss));
  // The summary is an extra: without it the lines stay empty and the document still counts as
  // gathered.
  if (summary && summary->SetDocument(document))
    for (int32 n = 0; n < IPrintSettingsSummary::kLineCount; ++n) out->fPrintLines.push_back(U8(summary->GetText(n)));
  // Asked of the document itself, since the package data gives only the IDs. Without this
  // interface each plug-in is listed with an empty name.
  InterfacePtr<IDocumentPlugInData> plugIns(document, IID_IDOCUMENTPLUGINDATA);
  for (PluginID id : data->GetPlugInIDs())
    out->fPlugIns.emplace_back(id, plugIns ? U8(plugIns->GetPlugInName(id)) : std::string());
  // Comes last, after the counts, the lists, the print settings and the plug-in IDs have been
  // taken from data.
  data->FinishData();
  return true;
}

bool GatherBook(IBook* book, bool hiddenLayers, Gathered* out) {
  InterfacePtr<IBookPackageData> data(CreateObject2<IBookPackageData>(kBookPackageDataBoss));
  if (!data || data->InitWithBook(book) != kSuccess) return false;
  data->SetIncludeHiddenLayers(hiddenLayers);
  data->GatherData();
  // Read directly after GatherData, before another call can change the global error code. This
  // code does not end the gathering: the rest of the book is still read and reported.
  out->fLeftOut = ErrorUtils::ZmGetGlobalErrorCode() == kPackageGatherProblem;
  ReadCounts(data.get(), out);
  // A document left out counts as a problem even if the others have none, so such a book leads to
  // exit status 1 and not 0.
  out->fNoProblems = out->fNoProblems && !out->fLeftOut;
  out->fBook = true;
  out->fDocumentIndexes = data->GetDocumentIndexes();
  out->fPrintSettings = U8(data->GetPrintSettingsText());
  // A book gives names without IDs. The 0 stored here tells PrintText to leave out the bracketed
  // number.
  for (const WideString& name : data->GetPlugInNames()) out->fPlugIns.emplace_back(0, U8(name));
  data->FinishData();
  return true;
}

void PrintText(const Gathered& g, std::ostream& out) {
  // Only status 0 adds the mark; any other value prints nothing.
  auto flag = [](int16 status) { return status == 0 ? "  [problems]" : ""; };
  out << g.fName << " (" << g.fFile << ")\n";
  if (g.fBook) {
    out << "  Documents packaged:";
    // Indexes count from 0 and are printed from 1, so 0 and 2 appear as "1 3".
    for (int32 index : g.fDocumentIndexes) out << " " << index + 1;
    if (g.fLeftOut) out << "  [a document cannot be read]";
    out << "\n";
  }
  out << "  Fonts: " << g.f[0] << " used, " << g.f[1] << " missing, " << g.f[2] << " embedded, " << g.f[3]
      << " incomplete, " << g.f[4] << " protected, " << g.f[5] << " document-installed" << flag(g.fFontStatus) << "\n";
  for (const PackageFontRecord& font : g.fFonts) {
    out << "    - " << U8(font.fRecordedName) << ": " << FontStatusName(font.fStatus) << ", "
        << TechnologyName(font.fTechnology);
    // A missing font is never called protected, whatever its embedding flag says.
    if (font.fStatus != PackageFontRecord::kMissing && !font.fEmbeddingPermitted) out << ", protected";
    if (font.fDocumentInstalled) out << ", document-installed";
    if (font.fHiddenOnly) out << ", hidden only";
    out << "; " << U8(font.fFirstUseText);
    if (font.fFileFound) out << "; " << font.fFile.GetPathUTF8();
    out << "\n";
  }
  out << "  Links: " << g.l[0] << " found, " << g.l[1] << " missing, " << g.l[2] << " out of date, " << g.l[3]
      << " FPO, " << g.l[4] << " inaccessible, " << g.l[5] << " embedded, " << g.l[6] << " RGB, " << g.l[7] << " OPI, "
      << g.l[8] << " with layer overrides, " << g.l[9] << " cloud text assets" << flag(g.fLinkStatus) << "\n";
  for (const PackageLinkRecord& link : g.fLinks) {
    // For an embedded file the word "embedded" takes the place of the link state. A negative page
    // number prints as "none" instead of the page name.
    out << "    - " << U8(link.fName) << ": " << LinkTypeName(link.fType) << " (" << U8(link.fFormat) << "), "
        << (link.fEmbedded ? "embedded" : LinkStateName(link.fState)) << ", " << SecondStateName(link.fSecondState)
        << ", page " << (link.fPage < 0 ? std::string("none") : U8(link.fPageName));
    // A negative index means the link names no document and nothing is added; index 2 prints as
    // "document 3".
    if (link.fDocumentIndex >= 0) out << ", document " << link.fDocumentIndex + 1;
    if (link.fSecondary) out << ", secondary";
    if (link.fHiddenOnly) out << ", hidden";
    out << "\n";
  }
  out << "  Colors: " << g.c[0] << " process inks, " << g.c[1] << " spot inks, " << g.c[2] << " duplicate spots, "
      << g.c[3] << " images without a profile" << flag(g.fColorStatus) << "\n";
  for (const PackageInkRecord& ink : g.fInks) {
    out << "    - " << U8(ink.fName) << ": angle " << ink.fAngle << ", " << ink.fFrequency << " lpi";
    // The alias is shown only for a dimmed ink, as the ink it prints as.
    if (ink.fDimmed) out << ", prints as " << U8(ink.fAlias);
    out << "\n";
  }
  out << "  Print settings: " << g.fPrintSettings << "\n";
  out << "  Plug-ins: " << g.fPlugIns.size() << "\n";
  for (const auto& [id, name] : g.fPlugIns) {
    out << "    - " << name;
    if (id != 0) out << " (" << id << ")";
    out << "\n";
  }
}

// Documents and books get the same keys, so a reader needs one layout. Codes are written as
// numbers, not as the names PrintText uses. The hidden-layers choice is passed in because Gathered
// does not hold it.
nlohmann::json ToJson(const Gathered& g, bool hiddenLayers) {
  // Created as arrays from the start, so a file without fonts gives [] and not null.
  nlohmann::json fonts = nlohmann::json::array(), links = nlohmann::json::array(), inks = nlohmann::json::array(),
                 plugIns = nlohmann::json::array();
  for (const PackageFontRecord& font : g.fFonts)
    fonts.push_back({{"name", U8(font.fRecordedName)},
                     {"status", font.fStatus},
                     {"technology", font.fTechnology},
                     {"embeddingPermitted", font.fEmbeddingPermitted},
                     {"documentInstalled", font.fDocumentInstalled},
                     {"fileFound", font.fFileFound},
                     {"file", font.fFileFound ? font.fFile.GetPathUTF8() : std::string()},
                     {"fullName", U8(font.fFullName)},
                     {"firstUse", U8(font.fFirstUseText)},
                     {"hiddenOnly", font.fHiddenOnly}});
  for (const PackageLinkRecord& link : g.fLinks)
    links.push_back({{"name", U8(link.fName)},
                     {"type", link.fType},
                     {"state", link.fState},
                     {"secondState", link.fSecondState},
                     {"format", U8(link.fFormat)},
                     {"page", U8(link.fPageName)},
                     {"location", U8(link.fLocation)},
                     {"secondary", link.fSecondary},
                     {"embedded", link.fEmbedded},
                     {"rgb", link.fRGB},
                     {"hiddenOnly", link.fHiddenOnly}});
  for (const PackageInkRecord& ink : g.fInks)
    inks.push_back(
        {{"name", U8(ink.fName)}, {"angle", ink.fAngle}, {"frequency", ink.fFrequency}, {"dimmed", ink.fDimmed}});
  for (const auto& [id, name] : g.fPlugIns) plugIns.push_back({{"id", id}, {"name", name}});
  // A braced list whose elements are all pairs beginning with a string becomes a JSON object, at
  // each level here. The library sorts keys by name on output, so the order below is only for
  // reading.
  return {{"file", g.fFile},
          {"book", g.fBook},
          {"documents", g.fDocumentIndexes},
          {"documentLeftOut", g.fLeftOut},
          {"name", g.fName},
          {"hiddenLayers", hiddenLayers},
          {"noProblems", g.fNoProblems},
          {"fonts",
           {{"status", g.fFontStatus},
            {"used", g.f[0]},
            {"missing", g.f[1]},
            {"embedded", g.f[2]},
            {"incomplete", g.f[3]},
            {"protected", g.f[4]},
            {"documentInstalled", g.f[5]},
            {"list", fonts}}},
          {"links",
           {{"status", g.fLinkStatus},
            {"found", g.l[0]},
            {"missing", g.l[1]},
            {"outOfDate", g.l[2]},
            {"fpo", g.l[3]},
            {"inaccessible", g.l[4]},
            {"embeddedImages", g.l[5]},
            {"rgbImages", g.l[6]},
            {"opi", g.l[7]},
            {"layerOverrides", g.l[8]},
            {"cloudTextAssets", g.l[9]},
            {"list", links}}},
          {"colors",
           {{"status", g.fColorStatus},
            {"inksStatus", g.fInksStatus},
            {"processInks", g.c[0]},
            {"spotInks", g.c[1]},
            {"duplicateSpots", g.c[2]},
            {"missingProfiles", g.c[3]},
            {"inks", inks}}},
          {"printSettings", g.fPrintSettings},
          {"printSettingsLines", g.fPrintLines},
          {"plugins", plugIns}};
}

// Prints what was gathered; false when it has problems.
bool Report(const Gathered& gathered, const Arguments& arguments) {
  // Each JSON object takes one line, so the output for several files can be read line by line.
  // Bytes that are not valid UTF-8 are replaced instead of raising an exception.
  if (arguments.fJson)
    std::cout
        << ToJson(gathered, arguments.fHiddenLayers).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
  else
    PrintText(gathered, std::cout);
  return gathered.fNoProblems;
}

// One host serves all the files. A file that fails sets a flag and the loop goes on to the next,
// so the exit status is settled only after the last.
int Run(const GlobalOptions& globals, const Arguments& arguments) {
  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
  if (!workspace) {
    std::cerr << "layoria: no session to open documents in\n";
    return kExitFailure;
  }
  bool problems = false, unreadable = false;
  for (const std::string& file : arguments.fFiles) {
    std::error_code ec;
    if (fs::path(file).extension() == ".lybook") {
      Gathered gathered;
      gathered.fFile = fs::absolute(file, ec).string();
      gathered.fName = fs::path(file).filename().string();
      IBook* book = nullptr;
      Utils<IBookUtils> books;
      // GatherBook is the last of the chained tests, so it gets a book only once one has been
      // opened. A failure to open and a failure to gather give the same message.
      if (!books || books->OpenBook(LYFile(fs::path(gathered.fFile)), &book) != kSuccess || !book ||
          !GatherBook(book, arguments.fHiddenLayers, &gathered)) {
        std::cerr << "layoria: " << file << ": the book cannot be read\n";
        unreadable = true;
        continue;
      }
      if (!Report(gathered, arguments)) problems = true;
      continue;
    }
    doc::DocumentWorkspace::OpenRequest request;
    request.fFile = fs::absolute(file, ec);
    request.fSeparate = true;
    request.fWindow = false;
    request.fReadOnly = true;
    const doc::DocumentWorkspace::OpenResult opened = workspace->Open(request);
    if (!opened.fDataBase) {
      std::cerr << "layoria: " << (opened.fMessage.empty() ? file + ": cannot be read" : opened.fMessage) << "\n";
      unreadable = true;
      continue;
    }
    // Made anew for each file, because the gather functions append to its lists and would
    // otherwise carry over the previous file's plug-ins.
    Gathered gathered;
    gathered.fFile = request.fFile.string();
    gathered.fName = fs::path(file).filename().string();
    const bool ok = GatherDocument(workspace->GetDocument(opened.fDataBase), arguments.fHiddenLayers, &gathered);
    // Closed before the result is tested, so a document that could not be gathered is closed too.
    // Report works from gathered alone.
    workspace->Close(opened.fDataBase);
    if (!ok) {
      std::cerr << "layoria: " << file << ": nothing could be gathered\n";
      unreadable = true;
      continue;
    }
    if (!Report(gathered, arguments)) problems = true;
  }
  ReleaseAtExit::Skip();  // the host and what it read go with the process
  // An unreadable file outranks problems: one file with problems and one that cannot be read give
  // 3, not 1.
  if (unreadable) return kStatusUnreadable;
  return problems ? kStatusProblems : kExitSuccess;
}

// The parser fills the shared struct after this function has returned, and the returned function
// keeps it alive until the run.
ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  // Takes any number of names into the vector; being required, it keeps Run from starting with an
  // empty list.
  app.add_option("FILE", arguments->fFiles, "documents (.lydoc) and books (.lybook)")->required();
  app.add_flag("--hidden-layers", arguments->fHiddenLayers,
               "count and list the fonts and links that only hidden frames or hidden layers use (left out by default)");
  app.add_flag("--json", arguments->fJson, "one JSON object per file instead");
  return [arguments](const GlobalOptions& globals) { return Run(globals, *arguments); };
}

// Registers the command from its constructor at static initialisation, with Declare called later
// to set up the options.
const AppCommandRegistrar gPackageInfo(
    {"package-info", "",
     "print what the package engine gathers for documents and books: fonts, links, inks and their states",
     "Opens each document (.lydoc) read-only, or each book (.lybook) with the documents\n"
     "it packages, gathers the package data as the package preflight dialog shows it\n"
     "and prints the counts of the fonts, links and colors sections with the font, link\n"
     "and ink lists (docs/package.md defines each count). Nothing is written.\n"
     "Exit status: 0 no problems, 1 problems found, 2 a usage error, 3 a file that\n"
     "cannot be read (the other files are still reported).\n",
     nullptr, Declare});

}  // namespace

}  // namespace layoria::app
