// What a run of `layoria preflight` found, in the formats CI systems read:
// JUnit XML (a test suite per document or book, a test case per rule) and
// SARIF 2.1.0 (one run, the rules as the tool's rules, a result per
// problem with its file and page).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace layoria::app {

struct CheckedProblem {
  std::string fName;         // the item, as shown
  std::string fDescription;  // what is wrong, as shown
  std::string fCriteria;     // the rule's sub-check, as shown (may be empty)
  std::string fPage;         // the page's printed name (empty: the document)
  int fPageIndex = -1;
  std::string fDocument;     // within a book: the document's name
  std::string fKey;          // the record's stable key
};

struct CheckedRule {
  std::string fID;    // "LYPF_MissingFonts"
  std::string fName;  // as shown
  std::vector<CheckedProblem> fProblems;
  int fSeverity = 0;       // PreflightSeverity
  bool fFailing = false;   // its problems count as failing (--fail-on)
};

struct CheckedFile {
  std::string fFile;  // as checked (absolute)
  std::string fName;
  std::string fProfile;
  std::vector<CheckedRule> fRules;  // the profile's rules that are on, then any other rule that found problems
};

namespace CheckFormats {
void WriteJUnit(const std::vector<CheckedFile>& files, std::ostream& out);
void WriteSarif(const std::vector<CheckedFile>& files, const std::string& version, std::ostream& out);
std::string XmlEscaped(const std::string& text);
std::string FileUri(const std::string& path);
}  // namespace CheckFormats

}  // namespace layoria::app
