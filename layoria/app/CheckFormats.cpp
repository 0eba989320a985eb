/*
 * Turns the results of a check, files holding rules holding problems, into two report texts
 * written straight to a stream. Both writers walk the same nesting and word each problem through
 * ProblemLine, so a problem reads alike in either format. The JUnit writer builds its markup by
 * hand and passes text values through XmlEscaped, while the SARIF writer fills JSON arrays first
 * and serialises them at the end, with file paths turned into URIs by FileUri. No state is kept
 * between calls.
 */
#include "layoria/app/CheckFormats.h"

#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace layoria::app::CheckFormats {

// Works byte by byte in one pass, so an ampersand it has just written is not escaped again: "a<b"
// becomes "a&lt;b". Both quote kinds are replaced, which lets the result stand in attributes as
// well as in element text.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that bytes of 0x80 and above do not compare as below 0x20; UTF-8 sequences pass
  // through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // XML 1.0 has no place for other control characters.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') out += "?";
        else out += static_cast<char>(c);
    }
  }
  return out;
}

namespace {
// Empty parts drop out together with their punctuation. With all of them set the line reads like
// "Ch1: Logo (page 3) [Link]: missing". The text is unescaped; callers escape it for their format.
std::string ProblemLine(const CheckedProblem& problem) {
  std::string line;
  if (!problem.fDocument.empty()) line += problem.fDocument + ": ";
  line += problem.fName;
  if (!problem.fPage.empty()) line += " (page " + problem.fPage + ")";
  if (!problem.fCriteria.empty()) line += " [" + problem.fCriteria + "]";
  if (!problem.fDescription.empty()) line += ": " + problem.fDescription;
  return line;
}
}  // namespace

// The root element carries the totals and is written first, so a separate pass counts them before
// any suite is output.
void WriteJUnit(const std::vector<CheckedFile>& files, std::ostream& out) {
  std::size_t tests = 0, failures = 0;
  for (const CheckedFile& file : files)
    for (const CheckedRule& rule : file.fRules) {
      ++tests;
      // A rule counts once however many problems it has, and a failing rule without problems
      // passes. The per-suite count and the branches that write the test cases follow the same
      // condition; change them together or the totals will disagree with the cases.
      failures += rule.fFailing && !rule.fProblems.empty() ? 1 : 0;
    }
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites name=\"layoria preflight\" tests=\"" << tests << "\" failures=\"" << failures << "\">\n";
  for (const CheckedFile& file : files) {
    std::size_t failed = 0;
    for (const CheckedRule& rule : file.fRules) failed += rule.fFailing && !rule.fProblems.empty() ? 1 : 0;
    out << "  <testsuite name=\"" << XmlEscaped(file.fName) << "\" tests=\"" << file.fRules.size() << "\" failures=\""
        << failed << "\" errors=\"0\" skipped=\"0\">\n"
        << "    <properties>\n      <property name=\"file\" value=\"" << XmlEscaped(file.fFile) << "\"/>\n"
        << "      <property name=\"profile\" value=\"" << XmlEscaped(file.fProfile) << "\"/>\n    </properties>\n";
    for (const CheckedRule& rule : file.fRules) {
      out << "    <testcase classname=\"" << XmlEscaped(file.fName) << "\" name=\"" << XmlEscaped(rule.fID) << "\"";
      if (rule.fProblems.empty()) {
        out << "/>\n";
        continue;
      }
      if (!rule.fFailing) {
        // Problems of a severity that does not fail the run: reported, passing.
        out << ">\n      <system-out>";
        for (const CheckedProblem& problem : rule.fProblems) out << XmlEscaped(ProblemLine(problem)) << "\n";
        out << "</system-out>\n    </testcase>\n";
        continue;
      }
      // The message gives the rule's name and a count, such as "Missing fonts: 2 problems"; the
      // element's body then lists the problems one per line.
      out << ">\n      <failure message=\"" << XmlEscaped(rule.fName + ": " + std::to_string(rule.fProblems.size()) +
                                                            (rule.fProblems.size() == 1 ? " problem" : " problems"))
          << "\" type=\"" << XmlEscaped(rule.fID) << "\">";
      for (const CheckedProblem& problem : rule.fProblems) out << XmlEscaped(ProblemLine(problem)) << "\n";
      out << "</failure>\n    </testcase>\n";
    }
    out << "  </testsuite>\n";
  }
  out << "</testsuites>\n";
}

// A file's URI: file:///... with what a URI cannot hold percent-encoded.
std::string FileUri(const std::string& path) {
  // A relative path is resolved against the current folder and "a/../b" shrinks to "b", so one
  // file gets one spelling. The generic form uses forward slashes, which the loop below leaves
  // alone.
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().generic_string();
  static const char* const kHex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : absolute) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // High four bits first, then the low four: a space, 0x20, gives digits 2 and 0, hence "%20".
      // A two-byte UTF-8 letter becomes two such triplets.
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

// Results refer to rules and files by array position, so the order in which both arrays are filled
// must match the indexes written.
void WriteSarif(const std::vector<CheckedFile>& files, const std::string& version, std::ostream& out) {
  nlohmann::json rules = nlohmann::json::array();
  // Runs parallel to the rules array: the same position holds the same rule in both.
  std::vector<std::string> ruleIDs;
  nlohmann::json results = nlohmann::json::array();
  nlohmann::json artifacts = nlohmann::json::array();
  for (std::size_t f = 0; f < files.size(); ++f) {
    const CheckedFile& file = files[f];
    const std::string uri = FileUri(file.fFile);
    artifacts.push_back({{"location", {{"uri", uri}}}});
    for (const CheckedRule& rule : file.fRules) {
      // A linear search for the rule's ID. When it is not found, index equals the old size, which
      // is exactly where the new entry lands. A rule met again in a later file reuses its first
      // entry, and a rule without problems is still listed.
      std::size_t index = 0;
      while (index < ruleIDs.size() && ruleIDs[index] != rule.fID) ++index;
      if (index == ruleIDs.size()) {
        ruleIDs.push_back(rule.fID);
        rules.push_back({{"id", rule.fID}, {"name", rule.fID}, {"shortDescription", {{"text", rule.fName}}}});
      }
      for (const CheckedProblem& problem : rule.fProblems) {
        // One artifact is pushed per file, so f is also this file's position in the artifacts
        // array.
        nlohmann::json location{{"physicalLocation", {{"artifactLocation", {{"uri", uri}, {"index", f}}}}}};
        // Names the place inside the file: the book's document, then the page. The key is left out
        // when both are empty.
        nlohmann::json logical = nlohmann::json::array();
        if (!problem.fDocument.empty()) logical.push_back({{"name", problem.fDocument}, {"kind", "module"}});
        if (!problem.fPage.empty()) logical.push_back({{"name", "page " + problem.fPage}, {"kind", "member"}});
        if (!logical.empty()) location["logicalLocations"] = std::move(logical);
        // Severity 1 maps to warning and 2 to note; any other value, including the default 0, is
        // an error.
        nlohmann::json result{{"ruleId", rule.fID},
                              {"ruleIndex", index},
                              {"level", rule.fSeverity == 1 ? "warning" : rule.fSeverity == 2 ? "note" : "error"},
                              {"message", {{"text", ProblemLine(problem)}}},
                              {"locations", nlohmann::json::array({std::move(location)})},
                              {"partialFingerprints", {{"recordKey", problem.fKey}}}};
        // A negative index, the default, means no page is known, so the property is omitted.
        if (problem.fPageIndex >= 0) result["properties"] = {{"pageIndex", problem.fPageIndex}};
        results.push_back(std::move(result));
      }
    }
  }
  const nlohmann::json sarif{
      {"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
      {"version", "2.1.0"},
      {"runs", nlohmann::json::array({{{"tool",
                                         {{"driver",
                                           {{"name", "layoria preflight"},
                                            {"version", version},
                                            {"rules", std::move(rules)}}}}},
                                        {"artifacts", std::move(artifacts)},
                                        {"results", std::move(results)}}})}};
  // The replace handler substitutes invalid UTF-8 in names or paths; the default handler would
  // throw and lose the whole report.
  out << sarif.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

}  // namespace layoria::app::CheckFormats
