/*
 * Turns a tree of preflight results into one report text, as HTML, JSON or plain text, and writes
 * it to disk. WriteReport takes the format from the file's extension, lets Render build the whole
 * text in memory and hands that to StateFolder. Render gathers the documents' facts, then walks
 * the records from the root's children down with one recursive function per format. HTML and text
 * carry a PathContext along, so that file paths are shown from the report's folder; JSON leaves
 * them unshortened.
 */
#include "layoria/preflight/ReportWriter.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/core/InterfacePtr.h"
#include "host/core/LYTime.h"
#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/StateFolder.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/ProfileJson.h"
#include "layoria/preflight/ReportFacts.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(ReportWriter, kPreflightReportWriterImpl);

namespace {
// Works on a copy because Translate changes the string it is called on, and the record's own text
// has to stay as it is.
std::string Shown(const ZmString& text) {
  ZmString copy(text);
  copy.Translate();
  return copy.GetUTF8String();
}

std::string Shown(const char* key) { return Shown(ZmString(key)); }

// Goes through the text once, character by character, so an ampersand it has written itself is not
// escaped again. Both kinds of quote are covered, which lets the result stand inside an attribute,
// as Render does with the language. Text must pass through here exactly once: a second pass would
// make the entities visible to the reader.
std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The result is both the JSON kind and the class of an HTML list item, so a change here also needs
// one in Render's style sheet, which selects .category and .instance. A kind not listed comes out
// as message.
const char* KindName(int32 kind) {
  switch (kind) {
    case kPreflightRootRecord: return "root";
    case kPreflightCategoryRecord: return "category";
    case kPreflightCriteriaRecord: return "criteria";
    case kPreflightRuleRecord: return "rule";
    case kPreflightErrorInstanceRecord: return "instance";
    case kPreflightDocumentRecord: return "document";
    default: return "message";
  }
}

// An empty base name yields Untitled, so that the suggested file is not named by the suffix alone.
WideString Stem(const WideString& baseName) {
  LYFile name(baseName);
  WideString stem = name.GetBaseName();
  return stem.empty() ? WideString("Untitled") : stem;
}

// Where the report is, for the paths it shows; a document record of a book
// gives the folder its items' relative paths start from.
struct PathContext {
  std::filesystem::path fReportFolder;
  // Base for relative file values. It is empty for a document never saved, and for a book until
  // Below sets it at a document record.
  std::filesystem::path fDocumentFolder;
};

// Tests the label's key and not its text, so the answer does not depend on the language. A new
// detail that holds a path has to be added here, or HTML and text reports show it unshortened.
bool IsFileDetail(const PreflightDetail& detail) {
  const std::string key = detail.fLabel.GetKey().GetUTF8String();
  return key == "kPreflightDetailFile" || key == "kPreflightDetailLinkPath" || key == "kRuleDetailFile";
}

// A detail's value as the HTML and text reports show it.
std::string ShownValue(const PreflightDetail& detail, const PathContext& paths) {
  std::string value = Shown(detail.fValue);
  if (!IsFileDetail(detail) || paths.fReportFolder.empty() || value.empty()) return value;
  // With the report in /jobs/book and the document in /jobs/book/ch1, the value Links/a.tif is
  // first taken as /jobs/book/ch1/Links/a.tif and then shown as ch1/Links/a.tif.
  return ReportFacts::ShownPath(value, paths.fReportFolder, paths.fDocumentFolder);
}

// The context for the records below |record|.
PathContext Below(const PreflightResultRecord* record, const PathContext& paths) {
  PathContext below = paths;
  const std::string key = record->GetKey().GetUTF8String();
  // 9 is the length of the prefix, so document:/jobs/ch1/a gives the folder /jobs/ch1. Other
  // records pass their context on unchanged, which is how an item several levels down still has
  // its document's folder. ReportFacts::OfResults reads the same prefix, so the two must change
  // together.
  if (record->GetKind() == kPreflightDocumentRecord && key.rfind("document:", 0) == 0)
    below.fDocumentFolder = std::filesystem::path(key.substr(9)).parent_path();
  return below;
}

// Calls itself for each child, so the JSON nests as the records do. Only kind, name and key are
// written for every record; a reader of the file must treat the other keys as optional, and errors
// comes only together with children.
nlohmann::json RecordJson(const IPreflightResults* results, PreflightRecordID id) {
  const PreflightResultRecord* record = results->GetRecord(id);
  nlohmann::json json{{"kind", KindName(record->GetKind())},
                      {"name", Shown(record->GetName())},
                      {"key", record->GetKey().GetUTF8String()}};
  if (!record->GetDescription().empty()) json["description"] = Shown(record->GetDescription());
  if (!record->GetPageText().empty()) json["page"] = record->GetPageText().GetUTF8String();
  if (record->GetKind() == kPreflightRuleRecord || record->IsErrorInstance())
    json["severity"] = ProfileJson::SeverityName(record->GetSeverity());
  if (!record->GetDetails().empty()) {
    nlohmann::json details = nlohmann::json::array();
    for (const PreflightDetail& detail : record->GetDetails())
      details.push_back({{"label", Shown(detail.fLabel)}, {"value", Shown(detail.fValue)}});
    json["details"] = std::move(details);
  }
  if (results->GetChildCount(id) > 0) {
    json["errors"] = results->CountErrors(id);
    nlohmann::json children = nlohmann::json::array();
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c))
      children.push_back(RecordJson(results, c));
    json["children"] = std::move(children);
  }
  return json;
}

// The record's own details use |paths| and its children the context from Below, so a document
// record's folder takes effect one level down. The children's list sits inside the parent's list
// item, which is why the item is closed after the recursion.
void RecordHTML(const IPreflightResults* results, PreflightRecordID id, const PathContext& paths,
                std::ostringstream& out) {
  const PreflightResultRecord* record = results->GetRecord(id);
  out << "<li class=\"" << KindName(record->GetKind()) << "\"><span class=\"name\">" << Escaped(Shown(record->GetName()))
      << "</span>";
  if (record->GetKind() == kPreflightRuleRecord) {
    out << " <code class=\"rule-id\">" << Escaped(record->GetKey().GetUTF8String()) << "</code>";
    out << " <span class=\"severity " << ProfileJson::SeverityName(record->GetSeverity()) << "\">"
        << ProfileJson::SeverityName(record->GetSeverity()) << "</span>";
  }
  if (!record->IsErrorInstance() && results->GetChildCount(id) > 0)
    out << " <span class=\"count\">(" << results->CountErrors(id) << ")</span>";
  if (!record->GetPageText().empty())
    out << " <span class=\"page\">" << Escaped(Shown("kPreflightReportPage")) << " "
        << Escaped(record->GetPageText().GetUTF8String()) << "</span>";
  if (!record->GetDescription().empty())
    out << "<div class=\"description\">" << Escaped(Shown(record->GetDescription())) << "</div>";
  if (!record->GetDetails().empty()) {
    out << "<dl>";
    for (const PreflightDetail& detail : record->GetDetails())
      out << "<dt>" << Escaped(Shown(detail.fLabel)) << "</dt><dd>" << Escaped(ShownValue(detail, paths)) << "</dd>";
    out << "</dl>";
  }
  if (results->GetChildCount(id) > 0) {
    out << "\n<ul>\n";
    const PathContext below = Below(record, paths);
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c))
      RecordHTML(results, c, below, out);
    out << "</ul>";
  }
  out << "</li>\n";
}

// Indents by two spaces a level, and by four more for the lines that belong to a record: at depth
// 3 the name starts after 6 spaces and its details after 10. Unlike in the HTML, a description is
// written for error instances alone.
void RecordText(const IPreflightResults* results, PreflightRecordID id, int depth, const PathContext& paths,
                std::ostringstream& out) {
  const PreflightResultRecord* record = results->GetRecord(id);
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << Shown(record->GetName());
  if (record->GetKind() == kPreflightRuleRecord)
    out << " [" << record->GetKey().GetUTF8String() << ", " << ProfileJson::SeverityName(record->GetSeverity()) << "]";
  if (!record->IsErrorInstance() && results->GetChildCount(id) > 0) out << " (" << results->CountErrors(id) << ")";
  if (!record->GetPageText().empty())
    out << "  [" << Shown("kPreflightReportPage") << " " << record->GetPageText().GetUTF8String() << "]";
  out << "\n";
  if (record->IsErrorInstance() && !record->GetDescription().empty())
    out << std::string(static_cast<std::size_t>(depth) * 2 + 4, ' ') << Shown(record->GetDescription()) << "\n";
  for (const PreflightDetail& detail : record->GetDetails())
    out << std::string(static_cast<std::size_t>(depth) * 2 + 4, ' ') << Shown(detail.fLabel) << ": "
        << ShownValue(detail, paths) << "\n";
  const PathContext below = Below(record, paths);
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c))
    RecordText(results, c, depth + 1, below, out);
}
// The problems of each page, in page order: the page's name and its count.
std::map<int32, std::pair<std::string, int32>> ProblemsByPage(const IPreflightResults* results, PreflightRecordID id) {
  // Keyed by page index, so the map's order is page order: page 10 follows page 9, where sorting
  // by the shown names would put it first.
  std::map<int32, std::pair<std::string, int32>> pages;
  std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID at) {
    for (PreflightRecordID c = results->GetFirstChild(at); c != 0; c = results->GetNextSibling(c)) {
      const PreflightResultRecord* record = results->GetRecord(c);
      const int32 page = record->GetActionTarget().fPageIndex;
      // Grouping records and problems without a page add no count, but the walk still goes on into
      // their children. The page table can therefore hold fewer problems than the record tree.
      if (record->IsErrorInstance() && page >= 0 && !record->GetPageText().empty()) {
        auto& entry = pages[page];
        entry.first = record->GetPageText().GetUTF8String();
        ++entry.second;
      }
      walk(c);
    }
  };
  walk(id);
  return pages;
}
// Null stands for a link in order, and FactsCell then writes nothing after the path. With no
// default case, a compiler can warn when LinkStatus gains a value.
const char* LinkStatusKey(doc::LinkStatus status) {
  switch (status) {
    case doc::LinkStatus::Modified: return "kPreflightReportModified";
    case doc::LinkStatus::Missing: return "kPreflightReportMissing";
    case doc::LinkStatus::Inaccessible: return "kPreflightReportInaccessible";
    case doc::LinkStatus::Embedded: return "kPreflightReportEmbedded";
    case doc::LinkStatus::Normal: break;
  }
  return nullptr;
}

// A cell of the facts table: how many, then each with what is wrong with it.
void FactsCell(std::size_t count, std::size_t wrong, const std::vector<std::pair<std::string, const char*>>& items,
               std::ostringstream& out) {
  // The number in brackets is labelled as missing, so |wrong| must count missing items and no
  // others. A modified link shows its state in the list without being counted: five links, one
  // missing and one modified, give 5 and a bracketed 1.
  out << "<td><span class=\"count\">" << count << "</span>";
  if (wrong > 0) out << " <span class=\"wrong\">(" << wrong << " " << Escaped(Shown("kPreflightReportMissing")) << ")</span>";
  if (!items.empty()) {
    out << "<ul>";
    for (const auto& [text, state] : items) {
      out << "<li>" << Escaped(text);
      if (state) out << " <span class=\"state\">" << Escaped(Shown(state)) << "</span>";
      out << "</li>";
    }
    out << "</ul>";
  }
  out << "</td>";
}

// The pages, fonts, links and inks of each checked document, a row each.
void FactsHTML(const std::vector<DocumentFacts>& documents, const std::filesystem::path& reportFolder,
               std::ostringstream& out) {
  if (documents.empty()) return;
  out << "<h2>" << Escaped(Shown("kPreflightReportFacts")) << "</h2>\n<table class=\"facts\">\n<tr>";
  for (const char* key : {"kPreflightReportDocument", "kPreflightReportFile", "kPreflightReportPages",
                          "kPreflightReportFonts", "kPreflightReportLinks", "kPreflightReportInks"})
    out << "<th>" << Escaped(Shown(key)) << "</th>";
  out << "</tr>\n";
  for (const DocumentFacts& facts : documents) {
    out << "<tr><td>" << Escaped(facts.fName) << "</td><td class=\"file\">"
        << Escaped(facts.fFile.empty() ? std::string() : ReportFacts::ShownPath(facts.fFile, reportFolder)) << "</td>";
    // An unread document has just its name and file to show, so one cell spans the other four of
    // the six columns.
    if (!facts.fRead) {
      out << "<td colspan=\"4\">" << Escaped(Shown("kPreflightBookDocumentUnreadable")) << "</td></tr>\n";
      continue;
    }
    out << "<td class=\"pages\">" << facts.fPages << "</td>";
    std::vector<std::pair<std::string, const char*>> items;
    std::size_t wrong = 0;
    for (const DocumentFacts::Font& font : facts.fFonts) {
      items.emplace_back(font.fName, font.fMissing ? "kPreflightReportMissing" : nullptr);
      wrong += font.fMissing ? 1 : 0;
    }
    FactsCell(facts.fFonts.size(), wrong, items, out);
    // The list and the count serve the next cell too; without this reset the fonts would turn up
    // again among the links.
    items.clear();
    wrong = 0;
    for (const DocumentFacts::Link& link : facts.fLinks) {
      items.emplace_back(ReportFacts::ShownPath(link.fFile, reportFolder), LinkStatusKey(link.fStatus));
      wrong += link.fStatus == doc::LinkStatus::Missing ? 1 : 0;
    }
    FactsCell(facts.fLinks.size(), wrong, items, out);
    items.clear();
    for (const doc::Ink& ink : facts.fInks)
      items.emplace_back(ink.name, ink.kind == doc::InkKind::Spot ? "kPreflightReportSpot" : nullptr);
    FactsCell(facts.fInks.size(), 0, items, out);
    out << "</tr>\n";
  }
  out << "</table>\n";
}
}  // namespace

// Lower-cases the extension first, so Report.HTML counts as HTML. Anything unlisted, a missing
// extension included, gives kUnknown, which WriteReport turns down before it renders.
ReportWriter::Format ReportWriter::FormatOf(const LYFile& file) {
  WideString extension = file.GetExtension();
  extension.ToLower();
  if (extension == WideString("html") || extension == WideString("htm")) return Format::kHTML;
  if (extension == WideString("json")) return Format::kJSON;
  if (extension == WideString("txt")) return Format::kText;
  return Format::kUnknown;
}

// Only suggests a file; whether one already exists there is for WriteReport to check. The results
// come from the boss this writer sits on. The base name Flyer gives "Flyer Preflight Report.html",
// or "Flyer Book Preflight Report.html" for a book.
ErrorCode ReportWriter::GetDefaultReportFile(const WideString& baseName, bool isBook, const ZmString&,
                                             LYFile* defaultFile, std::vector<FileType>* fileTypes) const {
  if (!defaultFile || !fileTypes) return kInvalidParameterError;
  LYFile folder;
  InterfacePtr<IPreflightResults> results(this, IID_IPREFLIGHTRESULTS);
  PreflightEngine* engine = PreflightEngine::Current();
  if (results && engine && results->GetResultsDataBase()) {
    // A document or book never saved has an empty file and so no folder to offer; the suggestion
    // then falls back to the home folder, and to /tmp when HOME is unset or empty.
    if (const doc::Document* document = engine->GetDocumentModel(results->GetResultsDataBase());
        document && !document->file.empty())
      folder = LYFile(document->file.parent_path());
    else if (const doc::Book* book = engine->GetBookModel(results->GetResultsDataBase()); book && !book->file.empty())
      folder = LYFile(book->file.parent_path());
  }
  if (folder.IsEmpty()) {
    const char* home = std::getenv("HOME");
    folder = LYFile(home && *home ? home : "/tmp");
  }
  const WideString suffix = isBook ? WideString(" Book Preflight Report.html") : WideString(" Preflight Report.html");
  *defaultFile = folder.GetChild(Stem(baseName) + suffix);
  // Cleared first, so a caller may pass a list already in use. HTML leads, matching the suggested
  // name, and each pattern must be an extension that FormatOf knows.
  fileTypes->clear();
  fileTypes->emplace_back(WideString("*.html"), ZmString::Translated(WideString("kPreflightReportHTMLFileType")));
  fileTypes->emplace_back(WideString("*.json"), ZmString::Translated(WideString("kPreflightReportJSONFileType")));
  fileTypes->emplace_back(WideString("*.txt"), ZmString::Translated(WideString("kPreflightReportTextFileType")));
  return kSuccess;
}

// |results| must not be null: OfResults accepts null, but the calls after it do not, and
// WriteReport checks before it calls. The facts are gathered for every format although HTML alone
// prints them, because the text report also needs the document's folder for its relative paths.
std::string ReportWriter::Render(const IPreflightResults* results, Format format, const WideString& baseName,
                                 bool isBook, const ZmString& profileName, const WideString& created,
                                 const std::filesystem::path& reportFolder) {
  const std::vector<DocumentFacts> facts = ReportFacts::OfResults(results);
  // A document's items name their files from its folder; a book's document records say theirs.
  const PathContext paths{reportFolder, !isBook && facts.size() == 1 ? facts[0].fFile.parent_path() : std::filesystem::path()};
  const PreflightRecordID root = results->GetRootRecordID();
  const int32 errors = results->CountErrors(root);
  const std::string name = baseName.GetUTF8String();
  const std::string profile = Shown(profileName);
  std::ostringstream out;
  switch (format) {
    // The root is not written as a record: its children become the records and its count the
    // errors of the whole report. Record keys and kinds stay untranslated for programs to match
    // on, while names, descriptions and details are translated.
    case Format::kJSON: {
      nlohmann::json records = nlohmann::json::array();
      for (PreflightRecordID c = results->GetFirstChild(root); c != 0; c = results->GetNextSibling(c))
        records.push_back(RecordJson(results, c));
      nlohmann::json report{{"format", "layoria-preflight-report"},
                            {"version", 1},
                            {"kind", isBook ? "book" : "document"},
                            {"name", name},
                            {"profile", profile},
                            {"created", created.GetUTF8String()},
                            {"errors", errors},
                            {"records", std::move(records)}};
      out << report.dump(2) << "\n";
      break;
    }
    case Format::kHTML: {
      const std::string title = Shown("kPreflightReportTitle") + ": " + name;
      // The report reads in the user's language and direction.
      const ZmLocale locale = LocaleSetting::GetLocale();
      // Table cells are styled with logical properties such as padding-inline, which follow dir,
      // so the same rules do for both directions. The plain .severity rule gives the colour of an
      // error, and warning and info override it.
      out << "<!DOCTYPE html>\n<html lang=\"" << Escaped(locale.GetLanguage()) << "\" dir=\""
          << (LocaleSetting::IsRightToLeft() ? "rtl" : "ltr") << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
          << Escaped(title)
          << "</title>\n<style>\n"
             "body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
             "th,td{text-align:start;padding-block:2px;padding-inline:0 12px}"
             "ul{list-style:none;padding-inline-start:1.5em}.rule-id{color:#666;font-size:85%}"
             ".severity{font-size:75%;padding:0 4px;border-radius:3px;background:#fdd}.severity.warning{background:#ffd}"
             ".severity.info{background:#def}"
             ".category>.name{font-weight:bold}.instance .page{color:#555}.description{color:#444;font-size:90%}"
             "dl{margin:0 0 0 1em;font-size:90%}dt{float:left;margin-right:.5em}dd{margin:0}"
             ".facts td{vertical-align:top}.facts ul{margin:0;padding-inline-start:1em;font-size:90%}"
             ".facts .state,.facts .wrong{color:#a00}\n"
             "</style>\n</head>\n<body>\n<h1>"
          << Escaped(title) << "</h1>\n<table class=\"summary\">\n"
          << "<tr><th>" << Escaped(Shown(isBook ? "kPreflightReportBook" : "kPreflightReportDocument")) << "</th><td>"
          << Escaped(name) << "</td></tr>\n"
          << "<tr><th>" << Escaped(Shown("kPreflightReportProfile")) << "</th><td>" << Escaped(profile)
          << "</td></tr>\n"
          << "<tr><th>" << Escaped(Shown("kPreflightReportDate")) << "</th><td>" << Escaped(created.GetUTF8String())
          << "</td></tr>\n"
          << "<tr><th>" << Escaped(Shown("kPreflightReportErrors")) << "</th><td class=\"errors\">" << errors
          << "</td></tr>\n</table>\n";
      if (errors == 0) out << "<p class=\"no-errors\">" << Escaped(Shown("kPreflightReportNoErrors")) << "</p>\n";
      FactsHTML(facts, reportFolder, out);
      // Left out when no problem has a page, since the table would then be a bare header row.
      if (const auto pages = ProblemsByPage(results, root); !pages.empty()) {
        out << "<table class=\"pages\">\n<tr><th>" << Escaped(Shown("kPreflightReportPage")) << "</th><th>"
            << Escaped(Shown("kPreflightReportErrors")) << "</th></tr>\n";
        for (const auto& [index, page] : pages)
          out << "<tr><td>" << Escaped(page.first) << "</td><td>" << page.second << "</td></tr>\n";
        out << "</table>\n";
      }
      out << "<ul class=\"results\">\n";
      for (PreflightRecordID c = results->GetFirstChild(root); c != 0; c = results->GetNextSibling(c))
        RecordHTML(results, c, paths, out);
      out << "</ul>\n</body>\n</html>\n";
      break;
    }
    // Nothing is escaped, as plain text has no markup to protect. This format has neither the
    // facts nor the count per page, and its top records start at depth 0, without indent.
    case Format::kText: {
      out << Shown("kPreflightReportTitle") << ": " << name << "\n"
          << Shown("kPreflightReportProfile") << ": " << profile << "\n"
          << Shown("kPreflightReportDate") << ": " << created.GetUTF8String() << "\n"
          << Shown("kPreflightReportErrors") << ": " << errors << "\n\n";
      for (PreflightRecordID c = results->GetFirstChild(root); c != 0; c = results->GetNextSibling(c))
        RecordText(results, c, 0, paths, out);
      break;
    }
    case Format::kUnknown: break;
  }
  return out.str();
}

// The checks come first and the text is complete before the write begins, so a call refused here
// leaves an existing report as it was.
ErrorCode ReportWriter::WriteReport(const WideString& baseName, bool isBook, const ZmString& profileName,
                                    const LYFile& file, bool overwrite) const {
  InterfacePtr<IPreflightResults> results(this, IID_IPREFLIGHTRESULTS);
  const Format format = FormatOf(file);
  if (!results || file.IsEmpty() || format == Format::kUnknown) return kInvalidParameterError;
  // Overwriting is for files alone: a directory at this path is refused even when |overwrite| is
  // set.
  if (file.Exists() && (!overwrite || file.IsDirectory())) return kAlreadyExistsError;
  // Made absolute because ShownPath shortens nothing against a relative folder: out/r.html,
  // written from /jobs, gives the folder /jobs/out.
  const std::string text = Render(results.get(), format, baseName, isBook, profileName, LYTime::Now().ToISO8601(),
                                  std::filesystem::absolute(file.GetFileSystemPath()).parent_path());
  std::string error;
  return StateFolder::WriteFileAtomically(file.GetPathUTF8(), text, &error) ? kSuccess : kFileError;
}

}  // namespace layoria::preflight
