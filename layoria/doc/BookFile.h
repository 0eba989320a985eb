// Opening and saving .lybook files.
#pragma once

#include <filesystem>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/AtomicFile.h"
#include "layoria/doc/model/Book.h"

namespace layoria::doc {

inline constexpr const char* kBookFormatName = "layoria-book";
inline constexpr int kBookFormatVersion = 1;

class LAYORIA_API BookFile {
 public:
  // Reads and validates the whole file; throws DocumentFileError.
  static Book Load(const std::filesystem::path& path);
  static Book Parse(const std::string& text, const std::filesystem::path& path);

  // Saves atomically. Saving into another folder rewrites relative document
  // paths so that they still name the same documents. On success the book's
  // file, name and paths are those saved and modified is false.
  static void Save(Book& book, const std::filesystem::path& path, const AtomicFile::Options& options = {});

  static std::string ToText(const Book& book);
};

}  // namespace layoria::doc
