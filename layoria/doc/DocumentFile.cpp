/*
 * Turns the text of a document file into a model in memory and back. Reading goes from text to a
 * JSON tree, by the LYML or the JSON route as the path decides, and from the tree to the model,
 * which takes its file, name and folder from the path. Saving works on a copy: paths are rebased,
 * the text is read back as a check, word lists are written, then the document. The caller's
 * document is replaced as the last step, so an exception on the way leaves it as it was.
 */
#include "layoria/doc/DocumentFile.h"

#include <fstream>
#include <sstream>

#include "layoria/core/Application.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/DocumentJsonReader.h"
#include "layoria/doc/DocumentJsonWriter.h"
#include "layoria/doc/JsonFileParser.h"
#include "layoria/doc/LymlFile.h"

namespace layoria::doc {
namespace {
std::filesystem::path AbsoluteFile(const std::filesystem::path& path) {
  return std::filesystem::absolute(path).lexically_normal();
}

std::string WordListText(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  return text;
}

// Compares bytes, not words: a list with CRLF line ends or blank lines differs from what
// WordListText gives for the same words. A missing or unreadable file counts as different.
bool FileHolds(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;  // and so never waits on a pipe
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str() == text;
}

bool Within(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // With folder /a/b, the file /a/b/c.txt gives "c.txt" and passes, while /a/x.txt gives
  // "../x.txt" and fails. The first component is compared whole, so a name such as "..c" is not
  // taken for a step upwards.
  const std::filesystem::path relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Why a save must not write a word list to |list| (empty when it may): the
// target must lie inside the document's folder, links resolved, and be the
// regular file the words came from, or a new file when |mayCreate|.
std::string WordListRefusal(const std::filesystem::path& list, const std::string& readFrom,
                            const std::filesystem::path& folder, bool mayCreate) {
  std::error_code ec;
  // The weak form resolves links in the part of the path that exists and accepts a missing rest,
  // which a list still to be created needs.
  const std::filesystem::path target = std::filesystem::weakly_canonical(list, ec);
  if (ec) return "its path cannot be followed";
  const std::filesystem::path home = std::filesystem::weakly_canonical(folder, ec);
  if (ec || !Within(target, home)) return "it is outside the document's folder";
  const auto status = std::filesystem::status(target, ec);
  if (!std::filesystem::exists(status)) return mayCreate ? "" : "there is no such file";
  if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
  if (mayCreate) return "";
  // Compares the files themselves rather than their names, so another spelling of the same path
  // still matches.
  if (readFrom.empty() || !std::filesystem::equivalent(target, readFrom, ec) || ec)
    return "it is not the file the words were read from";
  return "";
}

// The document of a file's tree, read from |path|.
Document FromTree(const JsonTree& tree, const std::filesystem::path& path) {
  std::filesystem::path file = AbsoluteFile(path);
  Document doc = DocumentJsonReader::Read(tree, path.string(), file.parent_path());
  doc.file = file;
  doc.name = file.filename().string();
  doc.modified = false;
  return doc;
}

JsonTree TreeOf(const std::string& text, const std::filesystem::path& path) {
  const std::string label = path.string();
  return LymlFile::IsLymlPath(AbsoluteFile(path)) ? JsonTree::FromJson(LymlFile::ReadTree(text, label))
                                                  : JsonFileParser::ParseTree(text, label);
}
}  // namespace

Document DocumentFile::Load(const std::filesystem::path& path) {
  JsonTree tree;
  {
    // The text goes as soon as its tree is built, the tree once the model is.
    const std::string text = JsonFileParser::ReadFile(path, path.string());
    tree = TreeOf(text, path);
  }
  return FromTree(tree, path);
}

Document DocumentFile::Parse(const std::string& text, const std::filesystem::path& path) {
  return FromTree(TreeOf(text, path), path);
}

std::string DocumentFile::Rebase(const std::string& path, const std::filesystem::path& oldFolder,
                                 const std::filesystem::path& newFolder) {
  std::filesystem::path p(path);
  // An absolute path needs no change, and without an old folder, as for a document that has no
  // file yet, there is nothing to resolve a relative one against.
  if (p.is_absolute() || oldFolder.empty()) return path;
  // For example "img/a.png" moved from /jobs/old to /jobs/new becomes /jobs/old/img/a.png and then
  // "../old/img/a.png". Where no relative form exists, the full target is used.
  std::filesystem::path target = (oldFolder / p).lexically_normal();
  std::filesystem::path relative = target.lexically_relative(newFolder);
  return relative.empty() ? target.string() : relative.string();
}

std::string DocumentFile::ToText(const Document& document) {
  try {
    // The dump throws on strings that are not valid UTF-8. It does not tell which member was at
    // fault, so the error has an empty JSON path.
    return DocumentJsonWriter::Write(document).dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    throw DocumentFileError(DocumentFileError::Kind::Write, document.file.string(), "",
                            std::string("cannot write the document: ") + e.what());
  }
}

void DocumentFile::Save(Document& document, const std::filesystem::path& path, const SaveOptions& options) {
  std::string label = path.string();
  std::filesystem::path file = AbsoluteFile(path);
  std::filesystem::path newFolder = file.parent_path();
  std::filesystem::path oldFolder = document.file.empty() ? std::filesystem::path() : document.Folder();

  Document saved = document;
  if (options.relativePathsFollowFiles && !oldFolder.empty() && oldFolder != newFolder) {
    auto rebase = [&](Frame& f) {
      if (f.graphic) f.graphic->link.path = Rebase(f.graphic->link.path, oldFolder, newFolder);
    };
    for (MasterPage& m : saved.masters)
      for (Frame& f : m.frames) rebase(f);
    for (Page& p : saved.pages)
      for (Frame& f : p.frames) rebase(f);
    for (UserDictionary& d : saved.dictionaries)
      if (d.file) d.file = Rebase(*d.file, oldFolder, newFolder);
  }

  std::string text = ToText(saved);
  try {
    // Reads the text back as a load would, so that the reader's and the checker's rules hold for
    // what is written. Without a folder no word-list file is opened. A problem keeps its JSON path
    // but becomes a Write error.
    DocumentJsonReader::Read(JsonFileParser::ParseTree(text, label), label, std::nullopt);
  } catch (const DocumentFileError& e) {
    throw DocumentFileError(DocumentFileError::Kind::Write, label, e.jsonPath(), "not saved: " + e.reason());
  }

  // Word lists first: a document is never saved pointing at a list that
  // could not be written.
  for (const UserDictionary& d : saved.dictionaries) {
    // After a failed read the words do not stand for the file's contents, and writing them would
    // replace a list that was not loaded.
    if (!d.file || !d.readError.empty()) continue;
    std::filesystem::path list = std::filesystem::path(*d.file).is_absolute() ? std::filesystem::path(*d.file)
                                                                               : newFolder / *d.file;
    std::string words = WordListText(d.words);
    // Tested before the refusal, so an unchanged list outside the folder is left alone without a
    // message.
    if (FileHolds(list, words)) continue;
    // A caller that set paths meant for the new folder fills that folder, and
    // may make lists there; otherwise only the file read is written again.
    const std::string refusal = WordListRefusal(list, d.readFrom, newFolder, !options.relativePathsFollowFiles);
    // A refused list does not stop the save: the user is told, and the document is still written
    // with its path to that list.
    if (!refusal.empty()) {
      Application::TellUser(label + ": the words of the " + d.language + " dictionary are not saved to " +
                                list.string() + ": " + refusal,
                            true);
      continue;
    }
    std::error_code ec;
    if (!options.relativePathsFollowFiles) std::filesystem::create_directories(list.parent_path(), ec);
    AtomicFile::Write(list, words);
  }
  // For a LYML path the JSON text has served just for the check above; the file gets the LYML form
  // of the same copy.
  AtomicFile::Write(file, LymlFile::IsLymlPath(file) ? LymlFile::Write(saved) : text, options.atomic);

  saved.file = file;
  saved.name = file.filename().string();
  saved.modified = false;
  document = std::move(saved);
}

}  // namespace layoria::doc
