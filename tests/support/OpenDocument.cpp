/*
 * Asks the current workspace to open the file and looks up the document of the database it gets
 * back. Each failure is recorded with ADD_FAILURE, which does not stop the caller, so the null
 * result must be checked.
 */
#include "tests/support/OpenDocument.h"

#include <gtest/gtest.h>

#include "layoria/doc/objects/DocumentWorkspace.h"

namespace testsupport {

IDocument* OpenDocument(const std::filesystem::path& file) {
  layoria::doc::DocumentWorkspace* workspace = layoria::doc::DocumentWorkspace::Current();
  if (!workspace) {
    ADD_FAILURE() << "no workspace";
    return nullptr;
  }
  layoria::doc::DocumentWorkspace::OpenRequest request;
  request.fFile = file;
  request.fWindow = false;
  const auto opened = workspace->Open(request);
  if (!opened.fDataBase) {
    ADD_FAILURE() << file << ": " << opened.fMessage;
    return nullptr;
  }
  return workspace->GetDocument(opened.fDataBase);
}

}  // namespace testsupport
