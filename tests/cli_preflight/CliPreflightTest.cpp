// `layoria preflight` and `layoria profiles`, run as a user runs them: the
// built program, a state folder of the test's own, the samples.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "layoria/preflight/NativeRule.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace cli_preflight_test {

namespace {

namespace fs = std::filesystem;
using layoria::preflight::NativeRuleCatalog::All;

// One finished run of the program. fStatus stays -1 for a run that did not exit by itself, which
// matches none of the statuses the tests expect.
struct Result {
  int fStatus = -1;
  std::string fOut;
  std::string fErr;
};

// Blank lines are dropped, so counts and the first and last entry refer to lines with text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Each test gets a folder of its own, which holds the program's state, its captured output and the
// files the test writes. Profiles stored by one Layoria call are therefore there for the next call
// in the same test, but not for another test.
class CliPreflight : public ::testing::Test {
protected:
  // Runs layoria with a state folder of the test's own (no shell between).
  Result Layoria(std::vector<std::string> args) const {
    // The program's path goes first, as it becomes argv[0], and the global options come before the
    // command. The arguments are taken by value because the strings must be writable and must
    // outlive the pointers made from them.
    args.insert(args.begin(), {PRELUMEN_LAYORIA_EXE, "--session", (fFolder / "state").string(), "--no-default-plugins"});
    // Output goes to files, not pipes, so a long output cannot block the child while the parent
    // waits for it. Each run overwrites the files of the one before.
    const fs::path out = fFolder / "stdout", err = fFolder / "stderr";
    const pid_t child = ::fork();
    if (child == 0) {
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // With an empty standard input a command that tries to read it gets the end of the file
      // instead of waiting for the terminal of whoever runs the tests.
      const int in = ::open("/dev/null", O_RDONLY);
      ::dup2(o, 1), ::dup2(e, 2), ::dup2(in, 0);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      // execv needs a null pointer at the end of the list. It returns only on failure; the child
      // then leaves with 127 through _exit, which skips the exit handlers and buffers it inherited
      // from the test program.
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    // The output files are read after the child has ended, so they are complete.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1, which keeps a crash from
    // passing for one of the contract's codes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testsupport::TempFolder::Read(out),
            testsupport::TempFolder::Read(err)};
  }

  static std::string Sample(const std::string& name) { return (fs::path(PRELUMEN_SOURCE_DIR) / "samples" / name).string(); }

  // Checks |text| against the published schema of its format: XML with
  // xmllint against an XSD, JSON with python3-jsonschema.
  testsupport::ProgramOutput Validate(const std::string& text, const std::string& schema) const {
    // Named after the schema's extension, so an XSD gives validated.xsd although the content is
    // XML. A later call with the same kind of schema overwrites it.
    const fs::path file = fFolder / ("validated" + fs::path(schema).extension().string());
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the validator opens it.
    std::ofstream(file) << text;
    const std::string schemaPath = std::string(PRELUMEN_SOURCE_DIR) + "/docs/schemas/" + schema;
    // The schema's extension picks the validator. In both branches a status other than 0 means
    // that the text was refused or that the validator could not do its work.
    if (fs::path(schema).extension() == ".xsd")
      return testsupport::RunProgram("xmllint --noout --schema '" + schemaPath + "' '" + file.string() + "'");
    // The schema is argv[1] and the text argv[2]. A mismatch raises an exception in Python, which
    // ends it with a status other than 0.
    return testsupport::RunProgram(
        "/usr/bin/python3 -c 'import json, sys, jsonschema\n"
        "jsonschema.validate(json.load(open(sys.argv[2])), json.load(open(sys.argv[1])))' '" +
        schemaPath + "' '" + file.string() + "'");
  }

  testsupport::TempFolder fFolder{"layoria-cli"};
};

TEST_F(CliPreflight, TheCleanSampleHasNoProblems) {
  // Once without --profile, which uses the working profile of a fresh state folder, and once with
  // the profile that turns on the whole catalogue.
  for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--profile", Sample("all-rules.lyprofile")}}) {
    std::vector<std::string> args{"preflight", Sample("clean.lydoc")};
    args.insert(args.end(), extra.begin(), extra.end());
    const Result result = Layoria(args);
    EXPECT_EQ(result.fStatus, 0) << result.fOut << result.fErr;
    EXPECT_NE(result.fOut.find("clean.lydoc: no problems"), std::string::npos) << result.fOut;
  }
}

TEST_F(CliPreflight, TheAllRulesSampleListsEveryRule) {
  const Result result = Layoria({"preflight", Sample("all-rules/all-rules.lydoc"), "--profile", Sample("all-rules.lyprofile")});
  EXPECT_EQ(result.fStatus, 1) << result.fErr;
  // Goes by the catalogue rather than a list kept here, so a rule added to it fails this test
  // until the sample document and profile make it fire.
  for (const auto& rule : All())
    EXPECT_NE(result.fOut.find(std::string("[") + rule.fRuleID + "]"), std::string::npos) << rule.fRuleID;
  // Problems come with their pages, under their rule and category.
  EXPECT_NE(result.fOut.find("(Page 3): Nothing prints on this page."), std::string::npos) << result.fOut;
  EXPECT_NE(result.fOut.find("  Text ("), std::string::npos);
  // The built-in profile finds what spoils output, not matters of style.
  const Result basic = Layoria({"preflight", Sample("all-rules/all-rules.lydoc")});
  EXPECT_EQ(basic.fStatus, 1);
  EXPECT_NE(basic.fOut.find("[LYPF_MissingFonts]"), std::string::npos);
  EXPECT_NE(basic.fOut.find("[LYPF_UnresolvedCaptionVariable]"), std::string::npos);
  // The sample does contain a spelling problem, as the loop above shows, so its absence here comes
  // from the profile.
  EXPECT_EQ(basic.fOut.find("[LYPF_SpellCheck]"), std::string::npos);
}

// One exit-code contract across commands: 1 problems found, 2 a usage error,
// 3 an input that could not be read or checked (the others still are).
TEST_F(CliPreflight, EveryCommandKeepsTheExitCodeContract) {
  // The document is cut off in the middle of its JSON, while the profile is valid JSON without the
  // expected members. Both count as input that cannot be read.
  std::ofstream(fFolder / "broken.lydoc") << "{ \"format\": \"layoria-document\", ";
  std::ofstream(fFolder / "broken.lyprofile") << "{}";
  fs::create_directories(fFolder / "empty");
  struct Case {
    std::vector<std::string> fArgs;
    int fStatus;
    std::string fNamed;       // what the one line of the error names
    bool fOthersChecked = false;  // standard output reports the inputs that could be checked
  };
  // The line between 2 and 3 runs through the profiles too: a profile file that is there but
  // broken is unreadable input and gives 3, while a profile name that is not known is a wrong
  // argument and gives 2. A report that cannot be written to its place, or has an extension that
  // is not supported, is a wrong argument as well.
  const std::vector<Case> cases{
      {{"preflight", (fFolder / "nothing-here.lydoc").string()}, 3, "nothing-here.lydoc"},
      {{"preflight", (fFolder / "broken.lydoc").string()}, 3, "broken.lydoc"},
      {{"preflight", (fFolder / "nothing-here.lybook").string(), Sample("clean.lydoc")}, 3, "nothing-here.lybook", true},
      {{"preflight", (fFolder / "empty").string()}, 3, "empty"},
      {{"preflight", Sample("clean.lydoc"), "--profile", (fFolder / "broken.lyprofile").string()}, 3, "broken.lyprofile"},
      {{"preflight"}, 2, "FILE"},
      {{"preflight", Sample("clean.lydoc"), "--frobnicate"}, 2, "--frobnicate"},
      {{"preflight", "--", "--frobnicate.lydoc"}, 3, "--frobnicate.lydoc: cannot read"},  // after "--": a file
      {{"preflight", Sample("clean.lydoc"), "--profile"}, 2, "--profile"},
      {{"preflight", Sample("clean.lydoc"), "--profile=No Such Profile"}, 2, "No Such Profile"},
      {{"preflight", Sample("clean.lydoc"), "--report", (fFolder / "report.pdf").string()}, 2, "report.pdf"},
      {{"preflight", "--format=xml", Sample("clean.lydoc")}, 2, "xml"},
      {{"preflight", "--fail-on=fatal", Sample("clean.lydoc")}, 2, "fatal"},
      {{"preflight", Sample("clean.lydoc"), "--quiet=maybe"}, 2, "maybe"},
      {{"preflight", Sample("clean.lydoc"), "--report", (fFolder / "no/such/folder/r.html").string()}, 2, "r.html"},
      {{"profiles"}, 2, "profiles"},
      {{"profiles", "frobnicate"}, 2, "frobnicate"},
      {{"profiles", "export", "Basic"}, 2, "FILE"},
      {{"profiles", "show", "Basic", "--replace"}, 2, "--replace"},
      {{"rules", "--frobnicate"}, 2, "--frobnicate"},
      {{"panel", Sample("clean.lydoc"), "--rows-per-error"}, 2, "--rows-per-error"},
      {{"panel", Sample("clean.lydoc"), Sample("clean.lydoc")}, 2, "clean.lydoc"},
      {{"package-info", "--frobnicate", Sample("clean.lydoc")}, 2, "--frobnicate"},
      {{"book"}, 2, "FILE"},
      {{"shot", "--png"}, 2, "--png"},
      {{"plugins", "extra"}, 2, "extra"},
      {{"demo", "--samples"}, 2, "--samples"},
      {{"profiles", "import", (fFolder / "broken.lyprofile").string()}, 3, "broken.lyprofile"},
      {{"profiles", "export", "No Such Profile", (fFolder / "out.lyprofile").string()}, 2, "No Such Profile"},
      {{"profiles", "delete", "Basic"}, 2, "built-in"},
      {{"panel", (fFolder / "nothing-here.lydoc").string()}, 3, "nothing-here.lydoc"},
      {{"run", (fFolder / "nothing-here.script").string()}, 3, "nothing-here.script"},
      {{"--locale", "fr_FR", "rules"}, 2, "fr_FR"},
      {{"frobnicate"}, 2, "frobnicate"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.fArgs) shown += arg + " ";
    SCOPED_TRACE(shown);
    const Result result = Layoria(c.fArgs);
    EXPECT_EQ(result.fStatus, c.fStatus) << result.fOut << result.fErr;
    // Exactly one line of error, also for the case where another input was checked successfully.
    EXPECT_EQ(Lines(result.fErr).size(), 1u) << result.fErr;
    EXPECT_NE(result.fErr.find(c.fNamed), std::string::npos) << result.fErr;
    // Holds in both directions: a run that fails as a whole must leave standard output empty for
    // scripts that read it, and one that checked other inputs must have reported them.
    EXPECT_EQ(result.fOut.empty(), !c.fOthersChecked) << result.fOut;
  }
}

// Folders stand for their documents and books; an unreadable one among them
// is reported, the rest are checked, and a summary ends the output.
TEST_F(CliPreflight, ABatchChecksWhatItCanAndSumsUp) {
  // A clean document at the top, one with problems a folder deeper, a broken one, and a text file
  // that is no document. The mix shows what a folder stands for with and without --recursive.
  fs::create_directories(fFolder / "batch/inner");
  fs::copy_file(PRELUMEN_SOURCE_DIR "/samples/clean.lydoc", fFolder / "batch/a-clean.lydoc");
  fs::copy_file(PRELUMEN_SOURCE_DIR "/samples/all-rules/all-rules.lydoc", fFolder / "batch/inner/b-problems.lydoc");
  std::ofstream(fFolder / "batch/c-broken.lydoc") << "{";
  std::ofstream(fFolder / "batch/notes.txt") << "not a document";

  const Result flat = Layoria({"preflight", (fFolder / "batch").string()});
  // The unreadable document decides the status, although a-clean.lydoc was checked without
  // problems.
  EXPECT_EQ(flat.fStatus, 3) << flat.fErr;
  EXPECT_NE(flat.fErr.find("c-broken.lydoc"), std::string::npos) << flat.fErr;
  EXPECT_EQ(flat.fOut.find("b-problems"), std::string::npos) << "a folder's folders only with --recursive";
  // Only a-clean.lydoc is counted: the broken file was not checked, notes.txt is passed over, and
  // the inner folder is not entered.
  EXPECT_NE(flat.fOut.find("1 file checked, 0 with problems (0 problems), some inputs could not be read"),
            std::string::npos)
      << flat.fOut;

  // With the broken file gone the status can drop from 3 to 1, and the error output can be
  // expected to be empty.
  fs::remove(fFolder / "batch/c-broken.lydoc");
  const Result deep = Layoria({"preflight", "--recursive", (fFolder / "batch").string()});
  EXPECT_EQ(deep.fStatus, 1) << deep.fErr;
  const std::vector<std::string> lines = Lines(deep.fOut);
  ASSERT_FALSE(lines.empty());
  // A find result of 0 means that the line starts with this path; a-clean.lydoc comes before
  // inner/b-problems.lydoc.
  EXPECT_EQ(lines.front().find((fFolder / "batch/a-clean.lydoc").string()), 0u) << "in name order";
  EXPECT_EQ(lines.back().rfind("2 files checked, 1 with problems (", 0), 0u) << lines.back();
  EXPECT_TRUE(deep.fErr.empty()) << "no progress bar off a terminal: " << deep.fErr;

  // Several reports in one run, each in its own format.
  const Result reports = Layoria({"preflight", Sample("clean.lydoc"), "--report", (fFolder / "r.json").string(),
                                  "--report=" + (fFolder / "r.html").string()});
  EXPECT_EQ(reports.fStatus, 0) << reports.fErr;
  EXPECT_TRUE(fs::exists(fFolder / "r.json"));
  EXPECT_TRUE(fs::exists(fFolder / "r.html"));
}

// The formats CI systems read: JUnit with a test case per rule of the
// profile and file, SARIF with a result per problem, each with its rule.
TEST_F(CliPreflight, JUnitAndSarifDescribeTheWholeRun) {
  // Away from its fonts and links: two fonts and every link missing, 7 of the 8 rules failing.
  fs::copy_file(PRELUMEN_SOURCE_DIR "/samples/all-rules/all-rules.lydoc", fFolder / "a & b.lydoc");
  // The order matters below: the file with problems is files[1] and also artifact 1 in the SARIF
  // log. Its name has spaces and an ampersand, which XML and URIs each have to escape in their own
  // way.
  const std::vector<std::string> files{Sample("clean.lydoc"), (fFolder / "a & b.lydoc").string()};

  std::vector<std::string> args{"preflight", "--format", "junit"};
  args.insert(args.end(), files.begin(), files.end());
  const Result junit = Layoria(args);
  EXPECT_EQ(junit.fStatus, 1) << junit.fErr;
  EXPECT_EQ(junit.fOut.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites ", 0), 0u) << junit.fOut;
  // A clean file still lists its 8 test cases, one per rule of the profile, so a CI system can see
  // what was checked and not just what failed.
  EXPECT_NE(junit.fOut.find("<testsuite name=\"clean.lydoc\" tests=\"8\" failures=\"0\""), std::string::npos);
  EXPECT_NE(junit.fOut.find("<testsuite name=\"a &amp; b.lydoc\" tests=\"8\" failures=\"7\""), std::string::npos)
      << junit.fOut;
  EXPECT_NE(junit.fOut.find("<testcase classname=\"clean.lydoc\" name=\"LYPF_MissingFonts\"/>"), std::string::npos);
  EXPECT_NE(junit.fOut.find("<failure message=\"Missing fonts: 2 problems\" type=\"LYPF_MissingFonts\">"),
            std::string::npos);
  EXPECT_EQ(junit.fOut.find("a & b"), std::string::npos) << "names are escaped";

  // Element 2 is the value of --format, so the same files are run again in another format.
  args[2] = "sarif";
  const Result sarif = Layoria(args);
  EXPECT_EQ(sarif.fStatus, 1) << sarif.fErr;
  // Parsed without exceptions: bad output becomes a discarded value, and the assertion below can
  // then show the text.
  const nlohmann::json json = nlohmann::json::parse(sarif.fOut, nullptr, false);
  ASSERT_TRUE(json.is_object()) << sarif.fOut;
  EXPECT_EQ(json["version"], "2.1.0");
  const nlohmann::json& run = json["runs"][0];
  EXPECT_EQ(run["artifacts"].size(), 2u);
  // The space becomes %20 and the ampersand %26. The folder's own path is expected unchanged, so
  // it must not contain characters that need escaping.
  EXPECT_EQ(run["artifacts"][1]["location"]["uri"], "file://" + (fFolder / "a%20%26%20b.lydoc").generic_string());
  std::size_t errors = 0;
  for (const nlohmann::json& result : run["results"]) {
    ++errors;
    // A result names its rule twice, by ID and by position in the driver's list. The two have to
    // lead to the same rule.
    const nlohmann::json& rule = run["tool"]["driver"]["rules"][result["ruleIndex"].get<std::size_t>()];
    EXPECT_EQ(rule["id"], result["ruleId"]);
    // The clean file gives no results, so every result belongs to the second artifact.
    EXPECT_EQ(result["locations"][0]["physicalLocation"]["artifactLocation"]["index"], 1);
    EXPECT_FALSE(result["message"]["text"].get<std::string>().empty());
  }
  const Result counted = Layoria({"preflight", "--json", files[1]});
  // The same file checked with --json must count as many errors as there are SARIF results, which
  // would show a problem that was dropped or listed twice.
  EXPECT_EQ(errors, nlohmann::json::parse(counted.fOut)["errors"].get<std::size_t>());
  // The summary goes to standard error, because standard output has to stay one JSON document.
  EXPECT_NE(sarif.fErr.find("2 files checked, 1 with problems"), std::string::npos) << "the summary beside it";

  // The HTML report of one file on standard output, the same as its --report;
  // for several files there is no one HTML page to write.
  const Result html = Layoria({"preflight", "--format=html", files[1], "--report", (fFolder / "r.html").string()});
  EXPECT_EQ(html.fStatus, 1) << html.fErr;
  std::ifstream written(fFolder / "r.html");
  const std::string report((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(html.fOut.rfind("<!DOCTYPE html>", 0), 0u) << html.fOut.substr(0, 80);
  EXPECT_NE(html.fOut.find("LYPF_MissingFonts"), std::string::npos);
  // Counts the table rows by their opening tags. The search goes on one character after each
  // match, so the same tag is not found again.
  const auto rows = [](const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("<tr"); at != std::string::npos; at = text.find("<tr", at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(rows(html.fOut), rows(report)) << "the same rows as the report beside the file (its paths are relative)";
  // Without this the comparison above would also hold for two pages that have no rows at all.
  EXPECT_GT(rows(report), 5u);
  // The same arguments again, now with html for two files. That is a usage error, and nothing may
  // be written to standard output.
  args[2] = "html";
  const Result several = Layoria(args);
  EXPECT_EQ(several.fStatus, 2) << several.fErr;
  EXPECT_NE(several.fErr.find("--format html describes one document"), std::string::npos) << several.fErr;
  EXPECT_TRUE(several.fOut.empty());
}

// Both formats follow their schemas, for a book and for problems of a rule
// whose severity does not fail the run; the schemas refuse what is not the
// format.
TEST_F(CliPreflight, JUnitAndSarifFollowTheirSchemas) {
  // Two rules: missing fonts as a warning, which does not fail a run by default, and missing
  // graphics without a severity, which counts as an error. The run therefore still ends with 1
  // while its output has both kinds of problem to describe.
  const fs::path soft = fFolder / "soft.lyprofile";
  std::ofstream(soft) << nlohmann::json{{"format", "layoria-preflight-profile"},
                                        {"version", 2},
                                        {"profile",
                                         {{"name", "Soft"},
                                          {"rules",
                                           {{{"id", "LYPF_MissingFonts"}, {"state", "on"}, {"severity", "warning"},
                                             {"data", nlohmann::json::object()}},
                                            {{"id", "LYPF_MissingModifiedGraphics"}, {"state", "on"}, {"data", nlohmann::json::object()}}}}}}}
                             .dump();
  // A name with characters that are special in XML, so an escaping mistake shows as output the
  // schema check cannot parse.
  fs::copy_file(PRELUMEN_SOURCE_DIR "/samples/all-rules/all-rules.lydoc", fFolder / "a <&> b.lydoc");
  // fNotTheFormat is well-formed but lacks what the schema asks for. It shows that the validation
  // can fail, without which a schema that accepts everything would go unnoticed.
  const struct {
    const char* fFormat;
    const char* fSchema;
    const char* fNotTheFormat;
  } cases[] = {
      {"junit", "junit.xsd", "<testsuites><testsuite name=\"x\"><testcase/></testsuite></testsuites>"},
      {"sarif", "sarif-2.1.0-subset.schema.json", R"({"version": "2.1.0", "runs": [{"tool": {"driver": {}}}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fFormat);
    const Result result = Layoria({"preflight", "--format", c.fFormat, Sample("book/book.lybook"),
                                   (fFolder / "a <&> b.lydoc").string(), "--profile", soft.string()});
    EXPECT_EQ(result.fStatus, 1) << result.fErr;
    const testsupport::ProgramOutput valid = Validate(result.fOut, c.fSchema);
    EXPECT_EQ(valid.fStatus, 0) << valid.fText << result.fOut;
    EXPECT_NE(Validate(c.fNotTheFormat, c.fSchema).fStatus, 0) << "the schema refuses it";
  }
}

// --json follows its published schema in every locale, and what scripts key
// on (rule IDs, criteria and detail keys, page indexes) is the same in all.
TEST_F(CliPreflight, JsonFollowsItsSchemaWithKeysThatDoNotTranslate) {
  // The untranslated keys found in the output, by locale; the two sets are compared at the end.
  std::map<std::string, std::set<std::string>> keys;
  for (const char* locale : {"en_US", "he_IL"}) {
    const Result result = Layoria({"--locale", locale, "preflight", "--json", Sample("all-rules/all-rules.lydoc"),
                                   Sample("book/book.lybook"), "--profile", Sample("all-rules.lyprofile")});
    ASSERT_EQ(result.fStatus, 1) << result.fErr;
    // One JSON object per line, so the Python code below validates line by line instead of loading
    // the file as one document.
    const fs::path lines = fFolder / (std::string(locale) + ".jsonl");
    std::ofstream(lines) << result.fOut;
    const testsupport::ProgramOutput valid = testsupport::RunProgram(
        "/usr/bin/python3 -c 'import json, sys, jsonschema\n"
        "schema = json.load(open(sys.argv[1]))\n"
        "for line in open(sys.argv[2]): jsonschema.validate(json.loads(line), schema)' '" PRELUMEN_SOURCE_DIR
        "/docs/schemas/layoria-preflight-check.schema.json' '" +
        lines.string() + "'");
    EXPECT_EQ(valid.fStatus, 0) << locale << ": " << valid.fText;
    // A std::function, because the lambda has to call itself for nested values and needs a name it
    // can capture by reference.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& json) {
      if (json.is_object()) {
        for (const char* key : {"ruleId", "criteriaKey", "key", "id"})
          if (json.contains(key) && json[key].is_string()) keys[locale].insert(json[key].get<std::string>());
        // Joins a problem's key and page index, as in "key@0", so a page that differs between
        // locales shows as well. It relies on an object with these two members also having a
        // "key".
        if (json.contains("pageIndex") && json.contains("ruleId"))
          keys[locale].insert(json["key"].get<std::string>() + "@" + json["pageIndex"].dump());
      }
      // True for arrays and objects alike; iterating over an object gives its values, so the walk
      // reaches problems at any depth.
      if (json.is_structured())
        for (const nlohmann::json& child : json) collect(child);
    };
    for (const std::string& line : Lines(result.fOut)) collect(nlohmann::json::parse(line));
  }
  // Two empty sets would be equal too, so the walk must have found something.
  EXPECT_FALSE(keys["en_US"].empty());
  EXPECT_EQ(keys["en_US"], keys["he_IL"]);
}

// A rule's severity lives in its profile (interchange version 2, the state
// file across a restart) and --fail-on chooses what fails the run.
TEST_F(CliPreflight, SeveritiesDecideWhatFailsTheRun) {
  // Writes a profile with the one rule for missing fonts and returns its path. Without a severity
  // the member is left out and the file is version 1; with one it is version 2. The same name
  // writes to the same file again.
  const auto profile = [&](const std::string& name, const char* severity) {
    nlohmann::json rule{{"id", "LYPF_MissingFonts"}, {"state", "on"}, {"data", nlohmann::json::object()}};
    if (severity) rule["severity"] = severity;
    const fs::path file = fFolder / (name + ".lyprofile");
    std::ofstream(file) << nlohmann::json{{"format", "layoria-preflight-profile"},
                                          {"version", severity ? 2 : 1},
                                          {"profile", {{"name", name}, {"rules", {rule}}}}}
                               .dump();
    return file.string();
  };
  // The run fails when a problem's severity is at or above --fail-on, in the order info, warning,
  // error. A warning passes under "error" and fails under "warning", info passes under "warning",
  // and a rule without a severity fails like an error.
  const struct {
    const char* fSeverity;  // of the one rule that fires
    const char* fFailOn;
    int fStatus;
  } cases[] = {
      {nullptr, "error", 1},     {"warning", "error", 0}, {"warning", "warning", 1},
      {"info", "warning", 0},    {"info", "info", 1},     {"error", "warning", 1},
  };
  const std::string document = Sample("all-rules/all-rules.lydoc");
  for (const auto& c : cases) {
    const std::string shown = std::string(c.fSeverity ? c.fSeverity : "none") + " with --fail-on " + c.fFailOn;
    SCOPED_TRACE(shown);
    // The severity is part of the name, so each severity has its own file, such as "Fonts
    // warning.lyprofile".
    const std::string file = profile(std::string("Fonts ") + (c.fSeverity ? c.fSeverity : "plain"), c.fSeverity);
    const Result result = Layoria({"preflight", document, "--profile", file, "--fail-on", c.fFailOn});
    EXPECT_EQ(result.fStatus, c.fStatus) << result.fOut << result.fErr;
    // The listing adds the severity after the rule ID when it is not error, as in
    // "[LYPF_MissingFonts, warning]".
    if (c.fSeverity && std::string(c.fSeverity) != "error") {
      EXPECT_NE(result.fOut.find(std::string("[LYPF_MissingFonts, ") + c.fSeverity + "]"), std::string::npos)
          << result.fOut;
    }
  }
  // An unknown level is refused as a usage error, although the document has problems that would
  // give 1.
  EXPECT_EQ(Layoria({"preflight", document, "--fail-on", "fatal"}).fStatus, 2);

  // Stored, restarted, exported: the severity stays; files without one stay version 1.
  ASSERT_EQ(Layoria({"profiles", "import", profile("Soft", nullptr)}).fStatus, 0);
  // The state file too keeps version 1 until a severity is stored; the command below is what
  // raises it to 2.
  EXPECT_EQ(nlohmann::json::parse(testsupport::TempFolder::Read(fFolder / "state/preflight.json"))["version"], 1);
  // The name is given in lower case and still finds the profile; the answer uses the stored
  // spelling.
  const Result set = Layoria({"profiles", "severity", "soft", "LYPF_MissingFonts", "warning"});
  EXPECT_EQ(set.fOut, "LYPF_MissingFonts is now warning in Soft\n") << set.fErr;
  EXPECT_EQ(nlohmann::json::parse(testsupport::TempFolder::Read(fFolder / "state/preflight.json"))["version"], 2);
  // Each Layoria call is a new process, so a severity that shows up here has been read back from
  // the state folder.
  const nlohmann::json exported = nlohmann::json::parse(Layoria({"profiles", "export", "Soft", "-"}).fOut);
  EXPECT_EQ(exported["version"], 2);
  EXPECT_EQ(Layoria({"preflight", document, "--profile", "Soft"}).fStatus, 0) << "a warning does not fail by default";
  const nlohmann::json json = nlohmann::json::parse(Layoria({"preflight", "--json", document, "--profile", "Soft"}).fOut);
  // The profile has one rule turned on, so the first rule of the first category is the one whose
  // severity was set. The severity is repeated on each problem, so a reader of a single problem
  // need not look up its rule.
  EXPECT_EQ(json["categories"][0]["rules"][0]["severity"], "warning");
  EXPECT_EQ(json["categories"][0]["rules"][0]["problems"][0]["severity"], "warning");
  // A built-in profile cannot be changed, which is a usage error, as is the unknown rule ID in the
  // next check.
  EXPECT_EQ(Layoria({"profiles", "severity", "Basic", "LYPF_MissingFonts", "info"}).fStatus, 2) << "built in";
  EXPECT_EQ(Layoria({"profiles", "severity", "Soft", "LYPF_Nothing", "info"}).fStatus, 2);
}

TEST_F(CliPreflight, JsonIsOneObjectPerFile) {
  const Result result = Layoria({"preflight", "--json", Sample("clean.lydoc"), Sample("all-rules/all-rules.lydoc"),
                                 Sample("book/book.lybook"), "--profile", Sample("all-rules.lyprofile")});
  EXPECT_EQ(result.fStatus, 1) << result.fErr;
  const std::vector<std::string> lines = Lines(result.fOut);
  // An assertion, because the objects are picked by index below: they come in the order of the
  // arguments, the clean document, the one with problems, then the book.
  ASSERT_EQ(lines.size(), 3u) << result.fOut;
  std::vector<nlohmann::json> objects;
  for (const std::string& line : lines) objects.push_back(nlohmann::json::parse(line));
  for (const nlohmann::json& object : objects) {
    EXPECT_EQ(object["format"], "layoria-preflight-check");
    EXPECT_EQ(object["version"], 2);
    EXPECT_EQ(object["profile"], "All rules");
  }
  EXPECT_EQ(objects[0]["kind"], "document");
  EXPECT_EQ(objects[0]["errors"], 0);
  // Rules that found nothing leave no empty entries behind.
  EXPECT_TRUE(objects[0]["categories"].empty());

  const nlohmann::json& all = objects[1];
  // Rule IDs are gathered in a set while problems are counted one by one, as a rule may have
  // several problems.
  std::set<std::string> rules;
  int errors = 0;
  for (const nlohmann::json& category : all["categories"])
    for (const nlohmann::json& rule : category["rules"]) {
      rules.insert(rule["id"].get<std::string>());
      for (const nlohmann::json& problem : rule["problems"]) {
        ++errors;
        EXPECT_TRUE(problem.contains("page") && problem.contains("description") && problem.contains("details"));
      }
    }
  // The set is as large as the catalogue, so each of its rules is present in the output.
  EXPECT_EQ(rules.size(), All().size());
  EXPECT_EQ(all["errors"], errors) << "every problem is listed once";
  // A problem of a criteria names it; one on an item says which.
  bool sawCriteria = false, sawItem = false;
  for (const nlohmann::json& category : all["categories"])
    for (const nlohmann::json& rule : category["rules"])
      for (const nlohmann::json& problem : rule["problems"]) {
        if (rule["id"] == "LYPF_MissingModifiedGraphics" && problem["criteriaKey"] == "missing") sawCriteria = true;
        // The page is a string here, unlike the numeric page index.
        if (rule["id"] == "LYPF_SmallText") {
          EXPECT_EQ(problem["item"]["frame"], 1);
          EXPECT_EQ(problem["page"], "1");
          sawItem = true;
        }
      }
  EXPECT_TRUE(sawCriteria && sawItem);

  const nlohmann::json& book = objects[2];
  EXPECT_EQ(book["kind"], "book");
  ASSERT_EQ(book["documents"].size(), 2u);
  EXPECT_EQ(book["documents"][1]["name"], "chapter-2.lydoc");
  // The book's own entry carries the errors of each document, so a problem can be traced to its
  // chapter.
  EXPECT_GT(book["documents"][1]["errors"].get<int>(), 0);
}

// A file name is bytes: one that is not UTF-8 is shown, not refused.
TEST_F(CliPreflight, JsonShowsAFileNameThatIsNotUtf8) {
  // The byte E9 followed by a full stop is not valid UTF-8. The output is expected to show U+FFFD
  // in its place, while the file itself is still opened by its real bytes.
  const fs::path file = fFolder / "caf\xE9.lydoc";
  fs::copy_file(Sample("clean.lydoc"), file);
  const fs::path report = fFolder / "report.json";
  const Result result = Layoria({"preflight", "--json", file.string(), "--report", report.string()});
  EXPECT_EQ(result.fStatus, 0) << result.fErr;
  // Parsed without exceptions, because the parser rejects invalid UTF-8: a raw byte let through
  // would give a discarded value here.
  const nlohmann::json shown = nlohmann::json::parse(result.fOut, nullptr, false);
  ASSERT_FALSE(shown.is_discarded()) << result.fOut;
  EXPECT_EQ(shown["name"], std::string("caf\uFFFD.lydoc"));
  EXPECT_NE(shown["file"].get<std::string>().find("caf\uFFFD.lydoc"), std::string::npos);
  // The report is written to a file of its own and has to replace the byte as well.
  EXPECT_FALSE(nlohmann::json::parse(testsupport::TempFolder::Read(report), nullptr, false).is_discarded());
}

TEST_F(CliPreflight, ReportsFollowTheirExtension) {
  const fs::path html = fFolder / "report.html", json = fFolder / "report.json";
  // Writing a report does not change the exit status: the problems still give 1.
  EXPECT_EQ(Layoria({"preflight", Sample("all-rules/all-rules.lydoc"), "--report", html.string()}).fStatus, 1);
  EXPECT_NE(testsupport::TempFolder::Read(html).find("<html"), std::string::npos);
  EXPECT_NE(testsupport::TempFolder::Read(html).find("<td class=\"pages\">3</td>"), std::string::npos)
      << "the facts of the document, still open when its report is written";
  EXPECT_EQ(Layoria({"preflight", Sample("book/book.lybook"), "--report", json.string()}).fStatus, 1);
  const nlohmann::json report = nlohmann::json::parse(testsupport::TempFolder::Read(json));
  EXPECT_EQ(report["format"], "layoria-preflight-report");
  EXPECT_EQ(report["kind"], "book");
  // Several files: one report each, named after it.
  EXPECT_EQ(Layoria({"preflight", Sample("clean.lydoc"), Sample("book/chapter-1.lydoc"), "--report", json.string()}).fStatus, 0);
  // The document's name goes between the report's name and its extension: report.json becomes
  // report-clean.json.
  EXPECT_TRUE(fs::exists(fFolder / "report-clean.json"));
  EXPECT_TRUE(fs::exists(fFolder / "report-chapter-1.json"));
}

TEST_F(CliPreflight, ProfilesImportListExportRoundTrip) {
  const Result imported = Layoria({"profiles", "import", Sample("all-rules.lyprofile")});
  EXPECT_EQ(imported.fStatus, 0) << imported.fErr;
  EXPECT_EQ(imported.fOut, "imported All rules\n");
  const Result again = Layoria({"profiles", "import", Sample("all-rules.lyprofile")});
  EXPECT_EQ(again.fStatus, 0) << again.fErr;
  EXPECT_EQ(again.fOut, "already stored as All rules; nothing imported\n") << "the same profile is not stored twice";
  // Keeps the name and changes just the description, so the import can tell that this is another
  // profile and cannot answer "already stored".
  nlohmann::json changed = nlohmann::json::parse(testsupport::TempFolder::Read(PRELUMEN_SOURCE_DIR "/samples/all-rules.lyprofile"));
  changed["profile"]["description"] = "another description";
  std::ofstream(fFolder / "changed.lyprofile") << changed.dump();
  const Result other = Layoria({"profiles", "import", (fFolder / "changed.lyprofile").string()});
  EXPECT_EQ(other.fOut, "imported All rules 1\n") << "a name that is taken gets a number";
  // --replace overwrites the profile of the file's name.
  const Result replaced = Layoria({"profiles", "import", "--replace", (fFolder / "changed.lyprofile").string()});
  EXPECT_EQ(replaced.fOut, "replaced All rules\n") << replaced.fErr;
  // Looked up in lower case, and it has the new description: the replacement changed the stored
  // profile instead of adding one.
  EXPECT_NE(Layoria({"profiles", "show", "all rules", "--json"}).fOut.find("another description"), std::string::npos);
  // Puts the sample's content back under its name, since the export and the checks below compare
  // against it.
  ASSERT_EQ(Layoria({"profiles", "import", "--replace", Sample("all-rules.lyprofile")}).fOut, "replaced All rules\n");

  const Result list = Layoria({"profiles", "list"});
  EXPECT_EQ(list.fStatus, 0);
  const std::vector<std::string> lines = Lines(list.fOut);
  // The built-in profile, "All rules" and the numbered "All rules 1"; replacing has added none.
  ASSERT_EQ(lines.size(), 3u) << list.fOut;
  EXPECT_EQ(lines[0].rfind("* [Basic]", 0), 0u) << "the working profile is marked";
  // The listing shows how many rules are on out of the whole catalogue, and this profile turns on
  // every one.
  EXPECT_NE(lines[1].find("All rules  (" + std::to_string(All().size()) + " of " + std::to_string(All().size())),
            std::string::npos)
      << lines[1];

  const fs::path exported = fFolder / "exported.lyprofile";
  ASSERT_EQ(Layoria({"profiles", "export", "All rules", exported.string()}).fStatus, 0);
  const nlohmann::json file = nlohmann::json::parse(testsupport::TempFolder::Read(exported));
  EXPECT_EQ(file["profile"]["name"], "All rules");
  // "-" is standard output, never a file of that name.
  const Result toOutput = Layoria({"profiles", "export", "All rules", "-"});
  EXPECT_EQ(toOutput.fStatus, 0) << toOutput.fErr;
  // Parsed without exceptions, so output that is not JSON fails the comparison instead of ending
  // the test. It has to equal the exported file.
  EXPECT_EQ(nlohmann::json::parse(toOutput.fOut, nullptr, false), file);
  // The child runs in the test's own working directory, so a file called "-" made by mistake would
  // be found here.
  EXPECT_FALSE(fs::exists("-"));
  // The comparison adds 1 for each rule that is on and 0 for the others.
  std::size_t on = 0;
  for (const nlohmann::json& rule : file["profile"]["rules"]) on += rule["state"] == "on";
  EXPECT_EQ(on, All().size());

  // The stored profile checks as the file does.
  const Result byName = Layoria({"preflight", "--json", Sample("all-rules/all-rules.lydoc"), "--profile", "All rules"});
  const Result byFile = Layoria({"preflight", "--json", Sample("all-rules/all-rules.lydoc"), "--profile", exported.string()});
  EXPECT_EQ(nlohmann::json::parse(byName.fOut)["errors"], nlohmann::json::parse(byFile.fOut)["errors"]);
  // The built-in profile goes by its shown name too, with or without its
  // brackets; exported and imported again, it is not stored twice.
  for (const char* name : {"[Basic]", "basic"})
    EXPECT_EQ(Layoria({"profiles", "export", name, (fFolder / "basic.lyprofile").string()}).fStatus, 0) << name;
  // Imports the file left by the second export of the loop, as both names write to the same path.
  EXPECT_EQ(Layoria({"profiles", "import", (fFolder / "basic.lyprofile").string()}).fOut,
            "already stored as [Basic]; nothing imported\n");
  const Result deleted = Layoria({"profiles", "delete", "All rules 1"});
  EXPECT_EQ(deleted.fOut, "deleted All rules 1\n") << deleted.fErr;
  // Down from three to two: the built-in profile and "All rules" remain.
  EXPECT_EQ(Lines(Layoria({"profiles", "list"}).fOut).size(), 2u);
  // A name that is near a stored one is offered.
  const Result typo = Layoria({"preflight", Sample("clean.lydoc"), "--profile", "Al rules"});
  EXPECT_EQ(typo.fStatus, 2);
  EXPECT_NE(typo.fErr.find("did you mean \"All rules\"?"), std::string::npos) << typo.fErr;
}

}  // namespace

}  // namespace cli_preflight_test
