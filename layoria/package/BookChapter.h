// A book and its documents as the package engine reads them. A book's
// document: the open one when the session has it open (unsaved changes
// included), else a copy read from its file.
#pragma once

#include <exception>
#include <filesystem>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

class IDataBase;

namespace layoria::package {

struct ChapterModel {
  const doc::Document* fModel = nullptr;
  IDataBase* fDataBase = nullptr;  // the open document's; null for one read from its file
  doc::Document fRead;
};

// The model of the open book whose database is |db|; null once it closed.
inline const doc::Book* OpenBookModel(IDataBase* db) {
  doc::BookShelf* shelf = doc::BookShelf::Current();
  return shelf && db && shelf->IsOpen(db) ? shelf->GetModel(db) : nullptr;
}

// False when the document is neither open nor a document file that reads.
inline bool ReadChapter(const std::filesystem::path& file, ChapterModel* out) {
  if (doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current())
    if (IDataBase* db = workspace->FindDocument(file)) {
      out->fModel = workspace->GetModel(db);
      out->fDataBase = db;
      return out->fModel != nullptr;
    }
  try {
    out->fRead = doc::DocumentFile::Load(file);
  } catch (const std::exception&) {
    return false;
  }
  out->fModel = &out->fRead;
  return true;
}

}  // namespace layoria::package
