// Opening and saving .lydoc files, and LYML files (.lyml, LymlFile) alike.
#pragma once

#include <filesystem>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/AtomicFile.h"
#include "layoria/doc/model/Document.h"

namespace layoria::doc {

class LAYORIA_API DocumentFile {
 public:
  // Reads and validates the whole file, then builds the document: its file
  // is the absolute path, its name the file name, modified false. Throws
  // DocumentFileError; nothing of a bad file is returned.
  static Document Load(const std::filesystem::path& path);
  // The same from text that is (or will be) at path.
  static Document Parse(const std::string& text, const std::filesystem::path& path);

  struct SaveOptions {
    // Saving into another folder: rewrite relative link and word-list paths
    // so that they still name the same files. Off for a caller (such as the
    // package engine) that has set paths meant for the new folder.
    bool relativePathsFollowFiles = true;
    AtomicFile::Options atomic;
  };

  // Checks the document, writes its word-list files and then the document
  // atomically. On success the document's file, name and paths are those
  // saved and modified is false; on failure (DocumentFileError) the document
  // in memory and the file on disk are as they were.
  static void Save(Document& document, const std::filesystem::path& path, const SaveOptions& options);
  static void Save(Document& document, const std::filesystem::path& path) { Save(document, path, SaveOptions{}); }

  // The file's text for a document (not checked).
  static std::string ToText(const Document& document);

  // A relative path taken from oldFolder, expressed from newFolder.
  static std::string Rebase(const std::string& path, const std::filesystem::path& oldFolder,
                            const std::filesystem::path& newFolder);
};

}  // namespace layoria::doc
