// Writes a file so that readers see either the old or the new contents:
// a temporary file in the same folder, flushed to disk, then renamed.
#pragma once

#include <string>

namespace AtomicWrite {
bool WriteFile(const std::string& path, const std::string& bytes, std::string* error);
}
