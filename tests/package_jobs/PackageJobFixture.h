// A running host with a saved document to package: placed files (two of
// the same name from different folders, one placed twice, one on a hidden
// layer, one missing), text in an installed font, a document-installed font
// and one whose licence forbids copying; a word-list file. The package goes into its own
// folder of the test's files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "host/core/InterfacePtr.h"
#include "host/package/IDocumentPackageJob.h"
#include "tests/support/HostTest.h"

class IDocument;

namespace package_job_test {

// Every regular file below |folder| by its path there, with its digest.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);
// Entries of |folder| whose names mark a package being built.
int CountPartialFolders(const std::filesystem::path& folder);

class PackageJobTest : public testsupport::HostTest {
 protected:
  // Writes the document and its files into fFolder/"work"; returns the document.
  std::filesystem::path Fixture();
  IDocument* Open(const std::filesystem::path& file);
  // A job for the document with the package folder fFolder/"out"/NAME.
  InterfacePtr<IDocumentPackageJob> JobFor(IDocument* document, const std::string& name = "brochure Folder");

  std::filesystem::path Work() const { return fFolder.Path() / "work"; }
  std::filesystem::path Out() const { return fFolder.Path() / "out"; }
};

}  // namespace package_job_test
