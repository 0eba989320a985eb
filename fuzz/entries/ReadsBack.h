// The document and book files: the text is read and checked whole; what
// reads is written as text that reads back as the same value.
#pragma once

#include <filesystem>
#include <string>

#include "fuzz/FuzzEntries.h"
#include "layoria/doc/DocumentFileError.h"

namespace fuzzentries {

// |File| is DocumentFile or BookFile: Parse(text, path) and ToText(value).
template <class File>
bool ReadsBack(const char* target, const std::string& text, const std::filesystem::path& path) {
  decltype(File::Parse(text, path)) value;
  try {
    value = File::Parse(text, path);
  } catch (const layoria::doc::DocumentFileError&) {
    return false;
  }
  try {
    Require(File::Parse(File::ToText(value), path) == value, target, "what was written reads back as something else");
  } catch (const layoria::doc::DocumentFileError& e) {
    Require(false, target, std::string("what was written does not read back: ") + e.what());
  }
  return true;
}

}  // namespace fuzzentries
