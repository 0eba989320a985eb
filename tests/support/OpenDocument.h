// Opens a document file in the running host's workspace, without a window.
#pragma once

#include <filesystem>

class IDocument;

namespace testsupport {

// The open document, or null (and a failed test) when it cannot be opened.
IDocument* OpenDocument(const std::filesystem::path& file);

}  // namespace testsupport
