// layoria preflight: checks documents and books with the preflight engine,
// to completion, and prints what it found (as text, or one JSON object per
// file); optionally writes the engine's report of each.
//
// The inputs are files and folders (their documents and books, with
// --recursive those of every folder below). Each is read just before it is
// checked: one that cannot be read is a line naming it, and the others are
// still checked. Exit status: 0 no problems, 1 problems found, 2 a usage
// error, 3 an input could not be read or checked.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightReportWriter.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/dialog/RangeProgressBar.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/CheckFormats.h"
#include "layoria/app/ProfileChoice.h"
#include "layoria/app/ReleaseAtExit.h"
#include "layoria/app/TerminalProgress.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/ProfileJson.h"

namespace layoria::app {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
using layoria::preflight::PreflightEngine;

namespace {

// Filled by the parser through the references Declare gives it, then completed by CheckArguments
// before Run reads it.
struct Arguments {
  std::vector<std::string> fInputs;  // files and folders, as given
  std::string fProfile;              // a stored profile's name, or an interchange file
  // Derived from fFormat by CheckArguments; the parser does not set it, so it stays false until
  // that has run.
  bool fJson = false;  // --format json
  std::string fFormat = "text";
  bool fRecursive = false;
  bool fQuiet = false;
  // A lower number is a more severe problem: the tests below are all "severity <= fFailOn".
  int32 fFailOn = kPreflightSeverityError;  // problems this severe or more fail the run
  std::vector<std::string> fReports;
};

// The last extension with its dot, in lower case: "Menu.LYDOC" gives ".lydoc", and a name without
// one gives "". The cast to unsigned char is needed because std::tolower is undefined for negative
// values, which the bytes of a non-ASCII name can be.
std::string LowerExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// What the parser leaves for the run to check: the reports' extensions and
// folders, the one severity name.
void CheckArguments(Arguments& out, const std::string& failOn) {
  // Writes the number of the severity into fFailOn as it checks the name.
  if (!layoria::preflight::ProfileJson::SeverityFromName(failOn, &out.fFailOn))
    throw UsageError{"--fail-on " + failOn + ": the severities are error, warning and info"};
  out.fJson = out.fFormat == "json";
  for (const std::string& report : out.fReports) {
    const std::string extension = LowerExtension(report);
    if (extension != ".html" && extension != ".htm" && extension != ".json" && extension != ".txt")
      throw UsageError{"--report " + report + ": the report is .html, .json or .txt"};
    // Made absolute first so that a bare "report.html" has the current folder as its parent; its
    // own parent path would be empty, and that is no directory.
    const fs::path folder = fs::absolute(report).parent_path();
    std::error_code ec;
    // The overload with an error code answers false for a folder that is missing or cannot be
    // looked at, so both end as a usage error instead of a filesystem exception.
    if (!fs::is_directory(folder, ec)) throw UsageError{"--report " + report + ": no folder " + folder.string()};
  }
}

bool IsCheckable(const fs::path& path) {
  const std::string extension = LowerExtension(path);
  return extension == ".lydoc" || extension == ".lybook";
}

// The files to check: each file argument as it is (read later, so that one
// that is missing is reported in its turn), a folder's documents and books
// in name order. False when a folder cannot be listed or holds none.
bool Expand(const std::string& argument, bool recursive, std::vector<std::string>* files) {
  // A path that does not exist is no directory either, so it goes on as a file, and Read names it
  // when its turn comes.
  std::error_code ec;
  if (!fs::is_directory(argument, ec)) {
    files->push_back(argument);
    return true;
  }
  std::vector<std::string> found;
  auto take = [&](const fs::directory_entry& entry) {
    // An error code of its own: sharing the outer one would let a single entry of unknown type end
    // the listing loop, which stops when that code is set.
    std::error_code typeError;
    if (IsCheckable(entry.path()) && entry.is_regular_file(typeError)) found.push_back(entry.path().string());
  };
  if (recursive) {
    // Stepped with increment(ec) because ++ would throw on a failure. A failed step sets the code,
    // which ends the loop and is reported below.
    for (fs::recursive_directory_iterator it(argument, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      take(*it);
  } else {
    for (fs::directory_iterator it(argument, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      take(*it);
  }
  // Tested before anything is added to the caller's list, so a folder whose listing broke off
  // halfway contributes none of its files.
  if (ec) {
    std::cerr << "layoria: " << argument << ": the folder cannot be read (" << ec.message() << ")\n";
    return false;
  }
  if (found.empty()) {
    std::cerr << "layoria: " << argument << ": no documents (.lydoc) or books (.lybook) in the folder"
              << (recursive ? "" : " (--recursive looks in its folders too)") << "\n";
    return false;
  }
  // Directory order is unspecified, so the paths are sorted to make the output repeatable. The
  // sort covers this argument's files alone: the arguments keep their order, and a file named
  // twice is checked twice.
  std::sort(found.begin(), found.end());
  files->insert(files->end(), found.begin(), found.end());
  return true;
}

// One file to check, read just before it is checked.
struct Input {
  std::string fArgument;  // as given
  // After a successful Read exactly one of the two pointers is set; Run picks the kind of check by
  // whether fBook is.
  std::unique_ptr<doc::Document> fDocument;
  std::unique_ptr<doc::Book> fBook;
};

// The extension alone decides, without opening the file; whatever is not ".lybook" is loaded as a
// document.
bool IsBookFile(const std::string& path) { return LowerExtension(path) == ".lybook"; }

// Takes the text by value, as Translate changes the object it is called on and the caller's key
// has to stay as it was.
std::string Shown(ZmString text) {
  text.Translate();
  return text.GetUTF8String();
}

// A document open in the engine for the check, closed again when done.
class OpenedDocument {
public:
  // The engine is handed plain pointers to both the database and the model. The database is owned
  // here, the model is not: it has to outlive this object.
  OpenedDocument(PreflightEngine& engine, doc::Document& model)
      : fEngine(engine), fDataBase(std::make_unique<DataBase>(WideString(model.name))) {
    engine.OpenDocument(fDataBase.get(), &model);
  }
  // The members are destroyed after this body has run, so the database still exists while the
  // engine closes it.
  ~OpenedDocument() { fEngine.CloseDocument(fDataBase.get()); }
  OpenedDocument(const OpenedDocument&) = delete;
  OpenedDocument& operator=(const OpenedDocument&) = delete;
  IDataBase* DB() const { return fDataBase.get(); }

private:
  PreflightEngine& fEngine;
  std::unique_ptr<DataBase> fDataBase;
};

// ---- What was found, as text and as JSON --------------------------------

struct Checked {
  // The checked document stays open in the engine until its reports are
  // written: they tell its facts (pages, fonts, links, inks).
  std::unique_ptr<OpenedDocument> fOpened;
  std::string fFile;     // absolute
  std::string fName;
  bool fBook = false;
  std::string fProfile;  // shown name
  std::string fProfileKey;  // as stored: a translation key for the built-in profile
  // Filled by CheckDocument only. For a book it stays empty, and the CI formats then list just the
  // rules that occur in its results.
  std::vector<std::pair<std::string, std::string>> fRulesOn;  // the profile's rules that are on: ID, shown name
  // Declared after fOpened and therefore released before it, since members are destroyed in
  // reverse order: the results go first, then the document closes.
  InterfacePtr<IPreflightResults> fResults;
  // Counts problems of all severities, unlike Failing, which the exit status depends on.
  int32 Errors() const { return fResults ? fResults->CountErrors(fResults->GetRootRecordID()) : 0; }
  // The problems of |failOn|'s severity or a more severe one.
  int32 Failing(int32 failOn) const {
    int32 count = 0;
    // Walks the tree with a stack of its own instead of recursion. Without results the seed is a
    // mere 0, and the loop's condition ends it before that ID is looked up.
    std::vector<PreflightRecordID> pending{fResults ? fResults->GetRootRecordID() : 0};
    while (fResults && !pending.empty()) {
      const PreflightRecordID id = pending.back();
      pending.pop_back();
      for (PreflightRecordID c = fResults->GetFirstChild(id); c != 0; c = fResults->GetNextSibling(c)) {
        const PreflightResultRecord* record = fResults->GetRecord(c);
        // With failOn set to warning this counts errors and warnings but not infos.
        if (record->IsErrorInstance() && record->GetSeverity() <= failOn) ++count;
        pending.push_back(c);
      }
    }
    return count;
  }
};

const char* SeverityName(int32 severity) { return layoria::preflight::ProfileJson::SeverityName(severity); }

// Prints a record and, by recursion, what lies below it, two spaces further in per level. A
// problem is a single line and returns before the children are visited; other records show their
// name and a problem count.
void PrintRecord(const IPreflightResults* results, PreflightRecordID id, int depth, std::ostream& out) {
  const PreflightResultRecord* record = results->GetRecord(id);
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
  if (record->IsErrorInstance()) {
    out << "- " << Shown(record->GetName());
    if (!record->GetPageText().empty())
      out << " (" << Shown(ZmString("kPreflightReportPage")) << " " << record->GetPageText().GetUTF8String() << ")";
    if (!record->GetDescription().empty()) out << ": " << Shown(record->GetDescription());
    out << "\n";
    return;
  }
  out << Shown(record->GetName());
  // A rule also shows its key, and its severity when that is not the usual one: "[KEY]" for an
  // error, "[KEY, warning]" for a warning.
  if (record->GetKind() == kPreflightRuleRecord)
    out << " [" << record->GetKey().GetUTF8String()
        << (record->GetSeverity() != kPreflightSeverityError ? std::string(", ") + SeverityName(record->GetSeverity()) : "")
        << "]";
  out << " (" << results->CountErrors(id) << ")\n";
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c))
    PrintRecord(results, c, depth + 1, out);
}

// The root record is not printed, as the first line stands for it. Its children start at depth 1,
// so a document's categories are indented by two spaces and their rules by four. The count in the
// first line covers all severities, so a file may list problems here and still pass under
// --fail-on.
void PrintText(const Checked& checked, std::ostream& out) {
  const int32 errors = checked.Errors();
  out << checked.fFile << ": ";
  if (errors == 0) out << "no problems";
  else out << errors << (errors == 1 ? " problem" : " problems");
  out << " (profile " << checked.fProfile << ")\n";
  const IPreflightResults* results = checked.fResults.get();
  for (PreflightRecordID c = results->GetFirstChild(results->GetRootRecordID()); c != 0; c = results->GetNextSibling(c))
    PrintRecord(results, c, 1, out);
}

// A translation key's stable name: the key itself, or the text of a plain one.
std::string KeyOf(const ZmString& text) {
  // A text without a key was never translatable, so its own characters serve as the name. This has
  // to be asked before Shown translates, which is why both forms are kept side by side in the
  // output.
  const WideString key = text.GetKey();
  return key.empty() ? text.GetUTF8String() : key.GetUTF8String();
}

// One problem as an object. The criteria record is null for a problem that hangs directly below
// its rule or belongs to none, and in the latter case ruleID is empty as well.
nlohmann::json ProblemJson(const IPreflightResults* results, PreflightRecordID id, const PreflightResultRecord* criteria,
                           const std::string& ruleID) {
  const PreflightResultRecord* record = results->GetRecord(id);
  // Written as JSON null when the problem has no page text or the index is negative, so that a
  // reader does not take a placeholder number for a real page.
  const int32 pageIndex = record->GetActionTarget().fPageIndex;
  nlohmann::json json{{"key", record->GetKey().GetUTF8String()},
                      {"ruleId", ruleID},
                      {"severity", SeverityName(record->GetSeverity())},
                      {"name", Shown(record->GetName())},
                      {"description", Shown(record->GetDescription())},
                      {"page", record->GetPageText().GetUTF8String()},
                      {"pageIndex", record->GetPageText().empty() || pageIndex < 0 ? nlohmann::json() : nlohmann::json(pageIndex)}};
  if (criteria) {
    const std::string key = criteria->GetKey().GetUTF8String();
    json["criteria"] = Shown(criteria->GetName());
    // Drops what precedes the first slash: "RULE/part" becomes "part". Without a slash, find
    // returns npos, and adding 1 wraps it to 0, so the whole key is kept.
    json["criteriaKey"] = key.substr(key.find('/') + 1);
  }
  nlohmann::json details = nlohmann::json::array();
  for (const PreflightDetail& detail : record->GetDetails())
    details.push_back({{"key", KeyOf(detail.fLabel)}, {"label", Shown(detail.fLabel)}, {"value", Shown(detail.fValue)}});
  json["details"] = std::move(details);
  const PreflightActionTarget& target = record->GetActionTarget();
  // "item" appears only for a problem that has an action to its place. Within it the master index
  // is left out when negative and the frame when its ID is 0, so a reader has to test for both.
  if (record->GetActionKind() != kPreflightNoAction) {
    nlohmann::json item{{"pageIndex", target.fPageIndex}};
    if (target.fMasterIndex >= 0) item["masterIndex"] = target.fMasterIndex;
    if (target.fFrameID != 0) item["frame"] = target.fFrameID;
    json["item"] = std::move(item);
  }
  return json;
}

// Flattens a rule: problems below its criteria records and those directly below the rule land in
// one array, in tree order, each of the former carrying its criteria's name and key.
nlohmann::json RuleJson(const IPreflightResults* results, PreflightRecordID id) {
  const PreflightResultRecord* record = results->GetRecord(id);
  const std::string ruleID = record->GetKey().GetUTF8String();
  nlohmann::json problems = nlohmann::json::array();
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    const PreflightResultRecord* child = results->GetRecord(c);
    if (child->GetKind() == kPreflightCriteriaRecord) {
      for (PreflightRecordID i = results->GetFirstChild(c); i != 0; i = results->GetNextSibling(i))
        problems.push_back(ProblemJson(results, i, child, ruleID));
    } else if (child->IsErrorInstance()) {
      problems.push_back(ProblemJson(results, c, nullptr, ruleID));
    }
  }
  return {{"id", ruleID},
          {"severity", SeverityName(record->GetSeverity())},
          {"name", Shown(record->GetName())},
          {"errors", results->CountErrors(id)},
          {"problems", std::move(problems)}};
}

// The categories (with their rules) and the loose problems below |id|.
void AddCategories(const IPreflightResults* results, PreflightRecordID id, nlohmann::json& into) {
  // Both arrays are built aside and moved into the object at the end. Rules are reached through
  // their category, so a child of another kind than category or problem adds nothing.
  nlohmann::json categories = nlohmann::json::array();
  nlohmann::json problems = nlohmann::json::array();
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    const PreflightResultRecord* child = results->GetRecord(c);
    if (child->IsErrorInstance()) {
      // A problem at this level belongs to no rule, hence the empty rule ID.
      problems.push_back(ProblemJson(results, c, nullptr, std::string()));
      continue;
    }
    if (child->GetKind() != kPreflightCategoryRecord) continue;
    nlohmann::json rules = nlohmann::json::array();
    for (PreflightRecordID r = results->GetFirstChild(c); r != 0; r = results->GetNextSibling(r))
      rules.push_back(RuleJson(results, r));
    categories.push_back({{"key", child->GetKey().GetUTF8String()},
                          {"name", Shown(child->GetName())},
                          {"errors", results->CountErrors(c)},
                          {"rules", std::move(rules)}});
  }
  into["categories"] = std::move(categories);
  // "categories" is written even when empty, "problems" only when there are some; a reader must
  // allow for its absence.
  if (!problems.empty()) into["problems"] = std::move(problems);
}

// One file's object. A document has its categories at the top level, while a book has a
// "documents" array whose entries each hold a name, a count and categories of their own.
// AddCategories fills both shapes, starting from the root or from a document record.
nlohmann::json CheckedJson(const Checked& checked) {
  const IPreflightResults* results = checked.fResults.get();
  nlohmann::json json{{"format", "layoria-preflight-check"},
                      {"version", 2},
                      {"file", checked.fFile},
                      {"kind", checked.fBook ? "book" : "document"},
                      {"name", checked.fName},
                      {"profile", checked.fProfile},
                      {"profileName", checked.fProfileKey},
                      {"errors", checked.Errors()}};
  if (!checked.fBook) {
    AddCategories(results, results->GetRootRecordID(), json);
    return json;
  }
  nlohmann::json documents = nlohmann::json::array();
  for (PreflightRecordID d = results->GetFirstChild(results->GetRootRecordID()); d != 0; d = results->GetNextSibling(d)) {
    const PreflightResultRecord* record = results->GetRecord(d);
    if (record->GetKind() != kPreflightDocumentRecord) continue;
    nlohmann::json document{{"name", Shown(record->GetName())}, {"errors", results->CountErrors(d)}};
    AddCategories(results, d, document);
    documents.push_back(std::move(document));
  }
  json["documents"] = std::move(documents);
  return json;
}

// ---- Running the checks ---------------------------------------------------

std::string ProfileShownFor(IDataBase* document) {
  // Asks the engine which profile is in force for the document, so it gives the right answer only
  // after the choice has been applied and while the document is open. No active profile gives an
  // empty name.
  InterfacePtr<IPreflightProfile> profile(PreflightEngine::Current()->QueryActiveProfile(document, nullptr));
  return profile ? Shown(profile->GetName()) : std::string();
}

// Same lookup as ProfileShownFor, but with the untranslated name, which does not depend on the
// interface language.
std::string ProfileKeyFor(IDataBase* document) {
  InterfacePtr<IPreflightProfile> profile(PreflightEngine::Current()->QueryActiveProfile(document, nullptr));
  return profile ? KeyOf(profile->GetName()) : std::string();
}

// Lists the rules that are on whether or not they found anything, so that a format with one test
// case per rule can show the passing ones too.
std::vector<std::pair<std::string, std::string>> RulesOnFor(IDataBase* document) {
  std::vector<std::pair<std::string, std::string>> on;
  InterfacePtr<IPreflightProfile> profile(PreflightEngine::Current()->QueryActiveProfile(document, nullptr));
  // Null without a profile; the loop tests the pointer in its condition and then gives an empty
  // list.
  InterfacePtr<IPreflightRuleList> rules(profile ? profile->QueryRuleList() : nullptr);
  for (int32 r = 0; rules && r < rules->GetRuleCount(); ++r)
    if (InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(r)); rule && rule->IsOn())
      on.emplace_back(rule->GetRuleID().GetUTF8String(), Shown(rule->GetDisplayName()));
  return on;
}

// What |checked| found, rule by rule, for the CI formats.
void AddProblems(const IPreflightResults* results, PreflightRecordID id, const std::string& document,
                 const std::string& criteria, CheckedRule& rule) {
  // A criteria record hands its shown name down to the problems below it; a problem directly below
  // the rule gets the name passed in, which is empty on the first call.
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    const PreflightResultRecord* record = results->GetRecord(c);
    if (record->GetKind() == kPreflightCriteriaRecord) {
      AddProblems(results, c, document, Shown(record->GetName()), rule);
    } else if (record->IsErrorInstance()) {
      rule.fProblems.push_back({Shown(record->GetName()), Shown(record->GetDescription()), criteria,
                                record->GetPageText().GetUTF8String(), record->GetActionTarget().fPageIndex, document,
                                record->GetKey().GetUTF8String()});
    }
  }
}

// Starts with the rules that are on, each without problems, and then hangs the results' problems
// on them. A rule missing from that list is added when its first record turns up, which is how the
// rules of a book get in.
CheckedFile ToCheckedFile(const Checked& checked, int32 failOn) {
  CheckedFile file{checked.fFile, checked.fName, checked.fProfile, {}};
  for (const auto& [id, name] : checked.fRulesOn) file.fRules.push_back({id, name, {}});
  // Finds the entry by rule ID or appends one. The reference is good only until the next append,
  // which may move the vector's contents; the caller below uses it at once, for a single rule.
  // Rules of the same ID in several documents of a book share one entry.
  auto ruleFor = [&](const PreflightResultRecord* record) -> CheckedRule& {
    const std::string id = record->GetKey().GetUTF8String();
    for (CheckedRule& rule : file.fRules)
      if (rule.fID == id) return rule;
    file.fRules.push_back({id, Shown(record->GetName()), {}});
    return file.fRules.back();
  };
  auto withSeverity = [failOn](CheckedRule& rule, const PreflightResultRecord* record) -> CheckedRule& {
    rule.fSeverity = record->GetSeverity();
    // Follows the rule's severity and not its number of problems: a warning rule is marked failing
    // only when --fail-on is warning or info.
    rule.fFailing = record->GetSeverity() <= failOn;
    return rule;
  };
  const IPreflightResults* results = checked.fResults.get();
  // Visits the rules of the categories below one parent. The document name is copied into each
  // problem, which keeps problems of a shared rule entry apart.
  auto categories = [&](PreflightRecordID parent, const std::string& document) {
    for (PreflightRecordID c = results->GetFirstChild(parent); c != 0; c = results->GetNextSibling(c)) {
      if (results->GetRecord(c)->GetKind() != kPreflightCategoryRecord) continue;
      for (PreflightRecordID r = results->GetFirstChild(c); r != 0; r = results->GetNextSibling(r))
        if (const PreflightResultRecord* rule = results->GetRecord(r); rule->GetKind() == kPreflightRuleRecord)
          AddProblems(results, r, document, std::string(), withSeverity(ruleFor(rule), rule));
    }
  };
  const PreflightRecordID root = results->GetRootRecordID();
  // A document's categories hang below the root, a book's below its document records, so both
  // places are searched and no test for the kind of file is needed.
  categories(root, std::string());
  for (PreflightRecordID d = results->GetFirstChild(root); d != 0; d = results->GetNextSibling(d))
    if (const PreflightResultRecord* record = results->GetRecord(d); record->GetKind() == kPreflightDocumentRecord)
      categories(d, Shown(record->GetName()));
  return file;
}

// False (after saying why) when the check could not be run.
bool CheckDocument(PreflightEngine& engine, doc::Document& model, const ProfileChoice& choice, Checked* out) {
  // Stored in the result before anything can fail, so the document is closed along with it on the
  // early returns as well.
  out->fOpened = std::make_unique<OpenedDocument>(engine, model);
  const OpenedDocument& document = *out->fOpened;
  // The choice has to be in place before the engine runs, or the check would use the profile the
  // document had until then.
  if (ErrorCode error = choice.ApplyTo(document.DB()); error != kSuccess) {
    std::cerr << "layoria: " << model.file.string() << ": the check could not be set up (error " << error << ")\n";
    return false;
  }
  // Returns when the engine has nothing left to do, which does not prove that this check finished;
  // its process is therefore looked up by the document's key and its state tested below.
  engine.RunUntilSettled();
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightProcessManager> processes(manager->QueryProcessManager());
  InterfacePtr<IPreflightProcess> process(
      processes->QueryProcess(kPreflightDocumentProcessBoss, processes->GetDocumentProcessKey(document.DB())));
  if (!process || process->GetProcessingState() != kPreflightResultsComplete) {
    std::cerr << "layoria: " << model.file.string() << ": the check did not complete\n";
    return false;
  }
  out->fFile = model.file.string();
  out->fName = model.name;
  // Read back from the engine instead of taken from the choice, as without --profile each document
  // may use a different one.
  out->fProfile = ProfileShownFor(document.DB());
  out->fProfileKey = ProfileKeyFor(document.DB());
  out->fRulesOn = RulesOnFor(document.DB());
  out->fResults = InterfacePtr<IPreflightResults>(process->QueryResults());
  return out->fResults != nullptr;
}

bool CheckBook(PreflightEngine& engine, doc::Book& book, const ProfileChoice& choice, Checked* out) {
  // Declared ahead of the guard below, and so destroyed after it: the engine closes the book while
  // its database still exists.
  DataBase bookDB(WideString(book.name));
  engine.OpenBook(&bookDB, &book);
  // Closes the book on each way out, including the early returns and an exception.
  struct CloseBook {
    PreflightEngine& fEngine;
    IDataBase* fDB;
    ~CloseBook() { fEngine.CloseBook(fDB); }
  } closeBook{engine, &bookDB};

  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  // The book's own options, when it has any, replace the defaults; what --profile asks for is then
  // laid over the result.
  InterfacePtr<IPreflightBookOptions> options(manager->QueryDefaultBookOptions());
  if (InterfacePtr<IPreflightBookOptions> stored(manager->QueryBookOptions(&bookDB)); stored)
    options->CopyOptions(stored.get());
  std::vector<LYFile> files;
  // The option decides whether the whole publication is checked or a part of it. Paths are
  // resolved against the book's folder, not the current one.
  for (int index : book.TargetIndices(options->GetEntirePublication()))
    files.emplace_back(book.documents[static_cast<std::size_t>(index)].Resolve(book.Folder()));

  // A profile from a file reaches the book's documents embedded in them:
  // they are opened for the check, which then takes their embedded profile.
  std::vector<std::unique_ptr<doc::Document>> models;
  // Declared after the models so that it is destroyed first: the engine closes each document
  // before the model it points to is freed.
  std::vector<std::unique_ptr<OpenedDocument>> opened;
  std::string profileShown = Shown(options->GetProfileName());
  std::string profileKey = KeyOf(options->GetProfileName());
  // For a stored profile the options name it, and the policy makes it win over profiles embedded
  // in the documents. With neither kind of choice the book's own profile name and policy stand.
  if (choice.fKind == ProfileChoice::Kind::kStored) {
    options->SetProfileName(choice.fStoredName);
    options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
    profileShown = Shown(choice.fStoredName);
    profileKey = KeyOf(choice.fStoredName);
  } else if (choice.fKind == ProfileChoice::Kind::kFile) {
    options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseEmbeddedProfile);
    profileShown = choice.fData.fName.GetUTF8String();
    profileKey = profileShown;
    for (const LYFile& file : files) {
      try {
        // A failed load throws before the vector grows, so further down the last model is the one
        // just read.
        models.push_back(std::make_unique<doc::Document>(doc::DocumentFile::Load(file.GetFileSystemPath())));
      } catch (const doc::DocumentFileError&) {
        continue;  // the book check reports it as a document it could not read
      }
      opened.push_back(std::make_unique<OpenedDocument>(engine, *models.back()));
      if (choice.ApplyTo(opened.back()->DB()) != kSuccess) {
        std::cerr << "layoria: " << file.GetPathUTF8() << ": the check could not be set up\n";
        return false;
      }
    }
  }
  IPreflightResults* results = nullptr;
  // The full list of files goes in, including those that failed to load above, so that the check
  // itself can account for them.
  if (ErrorCode error = PreflightCmdUtils::RunBookPreflight(&bookDB, options.get(), files, nullptr, &results);
      error != kSuccess) {
    std::cerr << "layoria: " << book.file.string() << ": the book check failed (error " << error << ")\n";
    return false;
  }
  out->fFile = book.file.string();
  out->fName = book.name;
  out->fBook = true;
  out->fProfile = profileShown;
  out->fProfileKey = profileKey;
  out->fResults = InterfacePtr<IPreflightResults>(results);
  // The documents were open for the profile's sake alone and are closed once the results exist. A
  // book's fOpened therefore stays null.
  opened.clear();
  return true;
}

// The report of |checked|: the --report file itself for one file, else that
// name with "-NAME" of each checked file before the extension.
// The HTML report of |checked| on standard output: written by the engine
// into a private temporary folder, copied out, and the folder removed.
bool PrintHtml(const Checked& checked) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "layoria-html-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the X's in place, so the pattern is a
  // complete path afterwards. The error code is tested first, as without a temporary folder there
  // is no usable pattern.
  if (ec || !mkdtemp(pattern.data())) {
    std::cerr << "layoria: no temporary folder for the HTML report\n";
    return false;
  }
  const fs::path folder = pattern;
  const fs::path file = folder / "report.html";
  InterfacePtr<IPreflightReportWriter> writer(checked.fResults);
  // The profile's name was translated when it was stored in the result, so it is passed as text
  // that must not be looked up again.
  const ErrorCode error =
      writer ? writer->WriteReport(WideString(checked.fName), checked.fBook, ZmString(checked.fProfile, ZmString::kNoTranslate),
                                   LYFile(file), true)
             : kFailure;
  bool printed = false;
  if (error == kSuccess) {
    std::ifstream in(file, std::ios::binary);
    std::cout << in.rdbuf();
    printed = in.good() || in.eof();
  }
  // Reached whether or not the report was written, so the folder does not stay behind after a
  // failed write.
  fs::remove_all(folder, ec);
  if (!printed) std::cerr << "layoria: " << checked.fName << ": the HTML report could not be written (error " << error << ")\n";
  return printed;
}

// Returns false after naming the file, and Run goes on with the next report.
bool WriteReport(const Checked& checked, const std::string& report, bool several) {
  fs::path file = report;
  // With several inputs, "out/report.html" for a checked file named "Menu.lydoc" becomes
  // "out/report-Menu.html", in the same folder and with the same extension, which decides the
  // format.
  if (several)
    file = file.parent_path() /
           (file.stem().string() + "-" + fs::path(checked.fName).stem().string() + file.extension().string());
  InterfacePtr<IPreflightReportWriter> writer(checked.fResults);
  const ErrorCode error =
      writer ? writer->WriteReport(WideString(checked.fName), checked.fBook, ZmString(checked.fProfile, ZmString::kNoTranslate),
                                   LYFile(fs::absolute(file)), true)
             : kFailure;
  if (error != kSuccess) {
    std::cerr << "layoria: " << file.string() << ": the report could not be written (error " << error << ")\n";
    return false;
  }
  return true;
}

// Reads |file|: false (after saying why) when it cannot be read.
bool Read(const std::string& file, Input* input) {
  input->fArgument = file;
  try {
    // The loaders' own exception becomes a line and a false result here, so one bad file does not
    // end the batch; other exceptions pass through.
    if (IsBookFile(file)) input->fBook = std::make_unique<doc::Book>(doc::BookFile::Load(file));
    else input->fDocument = std::make_unique<doc::Document>(doc::DocumentFile::Load(file));
  } catch (const doc::DocumentFileError& error) {
    std::cerr << "layoria: " << error.what() << "\n";
    return false;
  }
  return true;
}

// Expands the inputs, starts the host, settles the profile, then reads, checks, prints and reports
// one file at a time. Text, JSON and HTML are written inside the loop, JUnit and SARIF after it
// from what was collected. The exit status is worked out last from the counters.
int Run(const GlobalOptions& globals, const Arguments& arguments) {

  // Remembers folders that failed; files that fail later are counted in notChecked. Either one
  // makes the run a failure, but the remaining inputs are still checked.
  bool unreadable = false;
  std::vector<std::string> files;
  for (const std::string& input : arguments.fInputs)
    if (!Expand(input, arguments.fRecursive, &files)) unreadable = true;

  // Tested after the folders are expanded, since a single FOLDER argument may stand for several
  // files, and before the host is started.
  if (arguments.fFormat == "html" && files.size() > 1) {
    std::cerr << "layoria: preflight: --format html describes one document or book; for several, use --report "
                 "FILE.html\n";
    return kExitUsage;
  }
  // Has to come before anything that uses the engine: the lookup below depends on a started host,
  // and so does choosing a profile.
  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  int status = kExitSuccess;
  // Without a choice the status has been set through the pointer and becomes the exit status as it
  // is.
  const std::optional<ProfileChoice> choice = ProfileChoice::Choose(arguments.fProfile, &status);
  if (!choice) return status;

  TerminalProgress terminal(arguments.fQuiet ? TerminalProgress::kNever : TerminalProgress::kWhenTerminal);
  // Optional so that a single file gets no bar and the bar can be ended before the final output.
  // It is declared after the terminal progress, so on an early exit it is destroyed first.
  std::optional<RangeProgressBar> progress;
  if (files.size() > 1)
    progress.emplace(ZmString("Checking", ZmString::kNoTranslate), 0, static_cast<int32>(files.size()));

  int checkedCount = 0, withProblems = 0, problemCount = 0, notChecked = 0;
  std::vector<CheckedFile> whole;  // for the formats that describe the whole run
  // The file in hand: each is let go before the next is read, the last one
  // when the program ends (the check before the document it checked).
  std::unique_ptr<Input> reading;
  std::unique_ptr<Checked> checking;
  for (std::size_t n = 0; n < files.size(); ++n) {
    if (progress) progress->SetPosition(static_cast<int32>(n), WideString(fs::path(files[n]).filename().string()));
    // This order matters: the check's document is open in the engine with a pointer to the model
    // that `reading` owns, so it must close before the model is freed. Doing this ahead of loading
    // also keeps two large files from being in memory together.
    checking.reset();
    reading.reset();
    reading = std::make_unique<Input>();
    Input& input = *reading;
    if (!Read(files[n], &input)) {
      ++notChecked;
      continue;
    }
    checking = std::make_unique<Checked>();
    Checked& checked = *checking;
    // The engine's warnings add up over the run, so the count before the check marks where this
    // file's begin: with 2 before and 5 after, entries 2 to 4 are printed.
    const std::size_t warnings = engine->GetWarnings().size();
    const bool ran = input.fBook ? CheckBook(*engine, *input.fBook, *choice, &checked)
                                 : CheckDocument(*engine, *input.fDocument, *choice, &checked);
    for (std::size_t w = warnings; w < engine->GetWarnings().size(); ++w)
      std::cerr << "layoria: warning: " << engine->GetWarnings()[w] << "\n";
    // Comes after the warnings, so those of a check that failed are shown too.
    if (!ran) {
      ++notChecked;
      continue;
    }
    ++checkedCount;
    // File names need not be UTF-8: shown with U+FFFD in their place.
    if (arguments.fJson)
      std::cout << CheckedJson(checked).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    else if (arguments.fFormat == "text") PrintText(checked, std::cout);
    else if (arguments.fFormat == "html") {
      if (!PrintHtml(checked)) ++notChecked;
    }
    else whole.push_back(ToCheckedFile(checked, arguments.fFailOn));
    // Only problems as severe as --fail-on count towards the summary and the exit status, although
    // the output above lists the milder ones as well.
    if (checked.Failing(arguments.fFailOn) > 0) {
      ++withProblems;
      problemCount += checked.Failing(arguments.fFailOn);
    }
    // Reports are written with whichever --format is chosen, while the document is still open.
    // Each failure adds to notChecked, so two bad reports of one file add 2; later code only asks
    // whether the counter is zero.
    for (const std::string& report : arguments.fReports)
      if (!WriteReport(checked, report, files.size() > 1)) ++notChecked;
  }
  // Ends the bar before the whole-run formats and the summary are written.
  progress.reset();
  // One output for the entire run, written even when no file could be checked; the list is then
  // empty.
  if (arguments.fFormat == "junit") CheckFormats::WriteJUnit(whole, std::cout);
  if (arguments.fFormat == "sarif") CheckFormats::WriteSarif(whole, LAYORIA_VERSION, std::cout);
  // What is left (the last file's model, findings and results, the
  // composer's results, the host) goes with the process.
  ReleaseAtExit::Skip();
  // A failure outranks problems: a file with problems whose report could not be written exits with
  // the failure status. No files at all, as after an empty folder, also ends here, with
  // `unreadable` set.
  if (files.size() <= 1) return unreadable || notChecked ? kExitFailure : withProblems ? kExitProblems : kExitSuccess;
  // The summary of a batch: on standard output with the text, on standard
  // error beside JSON lines.
  const bool text = arguments.fFormat == "text";
  // Keeps standard output purely in the chosen format, so it can be piped into a parser.
  std::ostream& summary = text ? std::cout : std::cerr;
  // --quiet silences the line for the other formats only; text always ends with it, for example "3
  // files checked, 1 with problems (4 problems)".
  if (text || !arguments.fQuiet)
    summary << (text ? "" : "layoria: ") << checkedCount << (checkedCount == 1 ? " file" : " files")
            << " checked, " << withProblems << " with problems (" << problemCount
            << (problemCount == 1 ? " problem" : " problems") << ")"
            << (notChecked || unreadable ? ", some inputs could not be read or checked" : "") << "\n";
  if (unreadable || notChecked) return kExitFailure;
  return withProblems ? kExitProblems : kExitSuccess;
}

// The parser writes to these fields after this function has returned, so they live on the heap and
// the returned function shares their ownership. Locals would leave the options with dangling
// references.
ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  // Kept as the word the user typed, because the field it ends up in is a number; CheckArguments
  // converts it.
  auto failOn = std::make_shared<std::string>("error");
  app.add_option("FILE", arguments->fInputs, "documents (.lydoc), books (.lybook) and folders of them")
      ->required()
      ->type_name("FILE|FOLDER");
  app.add_flag("-r,--recursive", arguments->fRecursive, "a FOLDER's folders too, all the way down");
  app.add_option("--profile", arguments->fProfile,
                 "check with the stored profile NAME (see `layoria profiles list`; a built-in profile with or without "
                 "its brackets) or with the profile of an interchange file (.lyprofile), which is not stored; default: "
                 "the profile each document is set to use")
      ->type_name("NAME|FILE");
  app.add_option("--format", arguments->fFormat,
                 "text (the default); json, one JSON object per file (docs/preflight.md); junit, JUnit XML with a test "
                 "case per rule and file; sarif, SARIF 2.1.0 with a result per problem; html, the HTML report of one document or "
                 "book")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "json", "junit", "sarif", "html"}));
  // Writes the same field as --format, and so needs no handling of its own later on.
  app.add_flag_callback("--json", [arguments] { arguments->fFormat = "json"; }, "--format json");
  // An option backed by a vector would otherwise go on taking values: in "--report a.html
  // Menu.lydoc" the document would become a second report. Limiting it to one value per use leaves
  // the document as an input.
  app.add_option("--report", arguments->fReports,
                 "also write the engine's report, in the format of FILE's extension (.html, .json, .txt); repeatable; "
                 "with several files, each report is FILE's name with \"-NAME\" of the file added")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app.add_option("--fail-on", *failOn,
                 "which problems fail the run (exit 1): error (the default), warning (errors and warnings) or info "
                 "(every problem); each rule's severity is set in its profile")
      ->type_name("SEVERITY");
  app.add_flag("-q,--quiet", arguments->fQuiet,
               "no progress bar (shown on a terminal only) and, with another format than text, no summary line");
  // The checks run here, ahead of Run, so a usage error is thrown before any input is looked at or
  // the host is started.
  return [arguments, failOn](const GlobalOptions& globals) {
    CheckArguments(*arguments, *failOn);
    return Run(globals, *arguments);
  };
}

// Fills in the fields one by one, so each text stands beside the name of what it sets.
AppCommand PreflightCommand() {
  AppCommand command;
  command.fName = "preflight";
  command.fSummary = "check documents and books with the preflight engine and list their problems";
  command.fHelp =
      "Opens each document (.lydoc) or book (.lybook) in the host, checks it to the end\n"
      "and prints its problems by category and rule, each with its page. A FOLDER\n"
      "stands for its documents and books, in name order.\n"
      "An input that cannot be read is reported and the others are still checked; with\n"
      "several inputs a summary line ends the output.\n"
      "Exit status: 0 no problems (none as severe as --fail-on), 1 problems found, 2 a\n"
      "usage error, 3 an input that could not be read or checked.\n";
  command.fDeclare = Declare;
  return command;
}

// Constructed during static initialisation, so it must not depend on the host, which Run starts
// much later.
const AppCommandRegistrar gPreflight(PreflightCommand());

}  // namespace

}  // namespace layoria::app
