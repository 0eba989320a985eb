// A book: an ordered list of documents with settings of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/PrintSettings.h"

namespace layoria::doc {

// How each document after the first starts its pages.
enum class BookPagination { NextPage = 0, OddPage = 1, EvenPage = 2 };

struct LAYORIA_API BookEntry {
  std::string path;       // as written: relative to the book's folder, or absolute
  bool selected = false;  // selected in the book panel
  bool operator==(const BookEntry&) const = default;

  std::filesystem::path Resolve(const std::filesystem::path& bookFolder) const;
};

struct LAYORIA_API Book {
  std::string name;
  std::filesystem::path file;
  bool modified = false;

  std::vector<BookEntry> documents;
  BookPagination pagination = BookPagination::NextPage;
  int styleSource = 0;  // index of the document that gives styles and print settings
  // The book's preflight options as the preflight engine wrote them; null: none.
  nlohmann::json preflightOptions;
  PrintSettings print;

  bool operator==(const Book&) const = default;

  std::filesystem::path Folder() const { return file.parent_path(); }
  std::vector<int> SelectedIndices() const;
  // The documents to work on, in book order: every document for the entire
  // publication or when none is selected, otherwise the selected ones.
  std::vector<int> TargetIndices(bool entirePublication) const;
};

}  // namespace layoria::doc
