// layoria preflight: checks documents and books with the preflight engine,
// to completion, and prints what it found (as text, or one JSON object per
// file); optionally writes the engine's report of each.
//
// Every file is read and checked before anything is run: a file that cannot
// be read is one line naming it and exit status 2. After the run the status
// is 0 when no file has a problem, 1 otherwise.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/app/HostRun.h"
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
using layoria::preflight::ProfileData;

namespace {

struct Arguments {
  std::vector<std::string> fFiles;
  std::string fProfile;  // a stored profile's name, or an interchange file
  bool fJson = false;
  std::string fReport;
};

Arguments Parse(const std::vector<std::string>& args) {
  Arguments out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--profile" || arg == "--report") {
      if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
      (arg == "--profile" ? out.fProfile : out.fReport) = args[++i];
      if ((arg == "--profile" ? out.fProfile : out.fReport).empty()) throw UsageError{arg + " needs a value"};
    } else if (arg == "--json") {
      out.fJson = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown preflight argument " + arg};
    } else {
      out.fFiles.push_back(arg);
    }
  }
  if (out.fFiles.empty()) throw UsageError{"preflight needs at least one FILE"};
  if (!out.fReport.empty()) {
    std::string extension = fs::path(out.fReport).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".html" && extension != ".htm" && extension != ".json" && extension != ".txt")
      throw UsageError{"--report " + out.fReport + ": the report is .html, .json or .txt"};
    const fs::path folder = fs::absolute(out.fReport).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw UsageError{"--report " + out.fReport + ": no folder " + folder.string()};
  }
  return out;
}

// One file to check, read before anything runs.
struct Input {
  std::string fArgument;  // as given
  std::unique_ptr<doc::Document> fDocument;
  std::unique_ptr<doc::Book> fBook;
};

bool IsBookFile(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".lybook";
}

// The profile to check with: what each document says, a stored profile, or
// the profile of an interchange file (embedded in the documents for the
// check; nothing is stored).
struct ProfileChoice {
  enum class Kind { kDocument, kStored, kFile } fKind = Kind::kDocument;
  ZmString fStoredName;
  ProfileData fData;
};

std::string Shown(ZmString text) {
  text.Translate();
  return text.GetUTF8String();
}

bool LooksLikeFile(const std::string& text) {
  std::error_code ec;
  return fs::path(text).extension() == ".lyprofile" || fs::is_regular_file(text, ec);
}

// Null (after saying why) when the profile cannot be had.
std::optional<ProfileChoice> ChooseProfile(const std::string& profile) {
  ProfileChoice choice;
  if (profile.empty()) return choice;
  if (LooksLikeFile(profile)) {
    std::string error;
    if (layoria::preflight::InterchangeFile::Read(LYFile(fs::path(profile)), &choice.fData, &error) != kSuccess) {
      std::cerr << "layoria: " << error << "\n";
      return std::nullopt;
    }
    choice.fKind = ProfileChoice::Kind::kFile;
    return choice;
  }
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> list(manager->QueryApplicationProfileList());
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> stored(list->QueryNthProfile(n));
    if (stored && (stored->GetName().GetUTF8String() == profile || Shown(stored->GetName()) == profile)) {
      choice.fKind = ProfileChoice::Kind::kStored;
      choice.fStoredName = stored->GetName();
      return choice;
    }
  }
  std::cerr << "layoria: no profile named \"" << profile << "\" (see layoria profiles list)\n";
  return std::nullopt;
}

// A document open in the engine for the check, closed again when done.
class OpenedDocument {
public:
  OpenedDocument(PreflightEngine& engine, doc::Document& model)
      : fEngine(engine), fDataBase(std::make_unique<DataBase>(WideString(model.name))) {
    engine.OpenDocument(fDataBase.get(), &model);
  }
  ~OpenedDocument() { fEngine.CloseDocument(fDataBase.get()); }
  OpenedDocument(const OpenedDocument&) = delete;
  OpenedDocument& operator=(const OpenedDocument&) = delete;
  IDataBase* DB() const { return fDataBase.get(); }

private:
  PreflightEngine& fEngine;
  std::unique_ptr<DataBase> fDataBase;
};

// Makes the open document check with |choice| (and be checked at all).
ErrorCode ApplyProfile(IDataBase* document, const ProfileChoice& choice) {
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  if (!manager->IsPreflightOn(document))
    if (ErrorCode error = PreflightCmdUtils::SetPreflightOn(document, true); error != kSuccess) return error;
  if (choice.fKind == ProfileChoice::Kind::kDocument) return kSuccess;
  InterfacePtr<IPreflightOptions> current(manager->QueryOptions(document));
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  if (!current || !options) return kFailure;
  options->CopyOptions(current.get());
  if (choice.fKind == ProfileChoice::Kind::kStored) {
    options->SetProfileName(choice.fStoredName);
    options->SetUseEmbeddedProfile(false);
  } else {
    DataBase scratch(WideString("profile"));
    const UID uid = layoria::preflight::ProfileJson::CreateProfile(&scratch, choice.fData);
    if (uid == kInvalidUID) return kFailure;
    if (ErrorCode error = PreflightCmdUtils::EmbedProfile(UIDRef(&scratch, uid), document); error != kSuccess)
      return error;
    options->SetProfileName(ZmString(choice.fData.fName, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(true);
  }
  return PreflightCmdUtils::SetDocumentOptions(document, options.get());
}

// ---- What was found, as text and as JSON --------------------------------

struct Checked {
  std::string fFile;     // absolute
  std::string fName;
  bool fBook = false;
  std::string fProfile;  // shown name
  InterfacePtr<IPreflightResults> fResults;
  int32 Errors() const { return fResults ? fResults->CountErrors(fResults->GetRootRecordID()) : 0; }
};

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
  if (record->GetKind() == kPreflightRuleRecord) out << " [" << record->GetKey().GetUTF8String() << "]";
  out << " (" << results->CountErrors(id) << ")\n";
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c))
    PrintRecord(results, c, depth + 1, out);
}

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

nlohmann::json ProblemJson(const IPreflightResults* results, PreflightRecordID id, const PreflightResultRecord* criteria) {
  const PreflightResultRecord* record = results->GetRecord(id);
  nlohmann::json json{{"key", record->GetKey().GetUTF8String()},
                      {"name", Shown(record->GetName())},
                      {"description", Shown(record->GetDescription())},
                      {"page", record->GetPageText().GetUTF8String()}};
  if (criteria) {
    const std::string key = criteria->GetKey().GetUTF8String();
    json["criteria"] = Shown(criteria->GetName());
    json["criteriaKey"] = key.substr(key.find('/') + 1);
  }
  nlohmann::json details = nlohmann::json::array();
  for (const PreflightDetail& detail : record->GetDetails())
    details.push_back({{"label", Shown(detail.fLabel)}, {"value", Shown(detail.fValue)}});
  json["details"] = std::move(details);
  const PreflightActionTarget& target = record->GetActionTarget();
  if (record->GetActionKind() != kPreflightNoAction) {
    nlohmann::json item{{"pageIndex", target.fPageIndex}};
    if (target.fMasterIndex >= 0) item["masterIndex"] = target.fMasterIndex;
    if (target.fFrameID != 0) item["frame"] = target.fFrameID;
    json["item"] = std::move(item);
  }
  return json;
}

nlohmann::json RuleJson(const IPreflightResults* results, PreflightRecordID id) {
  const PreflightResultRecord* record = results->GetRecord(id);
  nlohmann::json problems = nlohmann::json::array();
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    const PreflightResultRecord* child = results->GetRecord(c);
    if (child->GetKind() == kPreflightCriteriaRecord) {
      for (PreflightRecordID i = results->GetFirstChild(c); i != 0; i = results->GetNextSibling(i))
        problems.push_back(ProblemJson(results, i, child));
    } else if (child->IsErrorInstance()) {
      problems.push_back(ProblemJson(results, c, nullptr));
    }
  }
  return {{"id", record->GetKey().GetUTF8String()},
          {"name", Shown(record->GetName())},
          {"errors", results->CountErrors(id)},
          {"problems", std::move(problems)}};
}

// The categories (with their rules) and the loose problems below |id|.
void AddCategories(const IPreflightResults* results, PreflightRecordID id, nlohmann::json& into) {
  nlohmann::json categories = nlohmann::json::array();
  nlohmann::json problems = nlohmann::json::array();
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    const PreflightResultRecord* child = results->GetRecord(c);
    if (child->IsErrorInstance()) {
      problems.push_back(ProblemJson(results, c, nullptr));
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
  if (!problems.empty()) into["problems"] = std::move(problems);
}

nlohmann::json CheckedJson(const Checked& checked) {
  const IPreflightResults* results = checked.fResults.get();
  nlohmann::json json{{"format", "layoria-preflight-check"},
                      {"version", 1},
                      {"file", checked.fFile},
                      {"kind", checked.fBook ? "book" : "document"},
                      {"name", checked.fName},
                      {"profile", checked.fProfile},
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
  InterfacePtr<IPreflightProfile> profile(PreflightEngine::Current()->QueryActiveProfile(document, nullptr));
  return profile ? Shown(profile->GetName()) : std::string();
}

// False (after saying why) when the check could not be run.
bool CheckDocument(PreflightEngine& engine, doc::Document& model, const ProfileChoice& choice, Checked* out) {
  OpenedDocument document(engine, model);
  if (ErrorCode error = ApplyProfile(document.DB(), choice); error != kSuccess) {
    std::cerr << "layoria: " << model.file.string() << ": the check could not be set up (error " << error << ")\n";
    return false;
  }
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
  out->fProfile = ProfileShownFor(document.DB());
  out->fResults = InterfacePtr<IPreflightResults>(process->QueryResults());
  return out->fResults != nullptr;
}

bool CheckBook(PreflightEngine& engine, doc::Book& book, const ProfileChoice& choice, Checked* out) {
  DataBase bookDB(WideString(book.name));
  engine.OpenBook(&bookDB, &book);
  struct CloseBook {
    PreflightEngine& fEngine;
    IDataBase* fDB;
    ~CloseBook() { fEngine.CloseBook(fDB); }
  } closeBook{engine, &bookDB};

  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightBookOptions> options(manager->QueryDefaultBookOptions());
  if (InterfacePtr<IPreflightBookOptions> stored(manager->QueryBookOptions(&bookDB)); stored)
    options->CopyOptions(stored.get());
  std::vector<LYFile> files;
  for (int index : book.TargetIndices(options->GetEntirePublication()))
    files.emplace_back(book.documents[static_cast<std::size_t>(index)].Resolve(book.Folder()));

  // A profile from a file reaches the book's documents embedded in them:
  // they are opened for the check, which then takes their embedded profile.
  std::vector<std::unique_ptr<doc::Document>> models;
  std::vector<std::unique_ptr<OpenedDocument>> opened;
  std::string profileShown = Shown(options->GetProfileName());
  if (choice.fKind == ProfileChoice::Kind::kStored) {
    options->SetProfileName(choice.fStoredName);
    options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
    profileShown = Shown(choice.fStoredName);
  } else if (choice.fKind == ProfileChoice::Kind::kFile) {
    options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseEmbeddedProfile);
    profileShown = choice.fData.fName.GetUTF8String();
    for (const LYFile& file : files) {
      try {
        models.push_back(std::make_unique<doc::Document>(doc::DocumentFile::Load(file.GetFileSystemPath())));
      } catch (const doc::DocumentFileError&) {
        continue;  // the book check reports it as a document it could not read
      }
      opened.push_back(std::make_unique<OpenedDocument>(engine, *models.back()));
      if (ApplyProfile(opened.back()->DB(), choice) != kSuccess) {
        std::cerr << "layoria: " << file.GetPathUTF8() << ": the check could not be set up\n";
        return false;
      }
    }
  }
  IPreflightResults* results = nullptr;
  if (ErrorCode error = PreflightCmdUtils::RunBookPreflight(&bookDB, options.get(), files, nullptr, &results);
      error != kSuccess) {
    std::cerr << "layoria: " << book.file.string() << ": the book check failed (error " << error << ")\n";
    return false;
  }
  out->fFile = book.file.string();
  out->fName = book.name;
  out->fBook = true;
  out->fProfile = profileShown;
  out->fResults = InterfacePtr<IPreflightResults>(results);
  opened.clear();
  return true;
}

// The report of |checked|: the --report file itself for one file, else that
// name with "-NAME" of each checked file before the extension.
bool WriteReport(const Checked& checked, const std::string& report, bool several) {
  fs::path file = report;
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

int Run(const GlobalOptions& globals, const std::vector<std::string>& args) {
  const Arguments arguments = Parse(args);

  std::vector<Input> inputs;
  for (const std::string& file : arguments.fFiles) {
    Input input{file, nullptr, nullptr};
    try {
      if (IsBookFile(file)) input.fBook = std::make_unique<doc::Book>(doc::BookFile::Load(file));
      else input.fDocument = std::make_unique<doc::Document>(doc::DocumentFile::Load(file));
    } catch (const doc::DocumentFileError& error) {
      std::cerr << "layoria: " << error.what() << "\n";
      return kExitUsage;
    }
    inputs.push_back(std::move(input));
  }

  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  const std::optional<ProfileChoice> choice = ChooseProfile(arguments.fProfile);
  if (!choice) return kExitUsage;

  bool problems = false, failed = false;
  for (Input& input : inputs) {
    Checked checked;
    const std::size_t warnings = engine->GetWarnings().size();
    const bool ran = input.fBook ? CheckBook(*engine, *input.fBook, *choice, &checked)
                                 : CheckDocument(*engine, *input.fDocument, *choice, &checked);
    for (std::size_t w = warnings; w < engine->GetWarnings().size(); ++w)
      std::cerr << "layoria: warning: " << engine->GetWarnings()[w] << "\n";
    if (!ran) {
      failed = true;
      continue;
    }
    // File names need not be UTF-8: shown with U+FFFD in their place.
    if (arguments.fJson)
      std::cout << CheckedJson(checked).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    else PrintText(checked, std::cout);
    if (checked.Errors() > 0) problems = true;
    if (!arguments.fReport.empty() && !WriteReport(checked, arguments.fReport, inputs.size() > 1)) failed = true;
  }
  return problems || failed ? kExitFailure : kExitSuccess;
}

const AppCommandRegistrar gPreflight(
    {"preflight", "preflight FILE... [--profile NAME|FILE] [--json] [--report FILE]",
     "check documents and books with the preflight engine and list their problems",
     "Opens each document (.lydoc) or book (.lybook) in the host, checks it to the end\n"
     "and prints its problems by category and rule, each with its page.\n"
     "  --profile NAME|FILE  check with the stored profile NAME (see `layoria profiles\n"
     "                       list`) or with the profile of an interchange file\n"
     "                       (.lyprofile), which is not stored; default: the profile\n"
     "                       each document is set to use\n"
     "  --json               one JSON object per file instead (docs/preflight.md)\n"
     "  --report FILE        also write the engine's report, in the format of FILE's\n"
     "                       extension (.html, .json, .txt); with several files, each\n"
     "                       report is FILE's name with \"-NAME\" of the file added\n"
     "Exit status: 0 no problems, 1 problems found (or a check that failed), 2 a\n"
     "usage error or a file that cannot be read.\n",
     Run});

}  // namespace

}  // namespace layoria::app
