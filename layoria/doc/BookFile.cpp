/*
 * Turns books into JSON text and back, with ReadBook as the validator in both directions. Load
 * hands the file's text to Parse, which reads it and then sets the file, name and modified state.
 * Save works on a copy: it rebases the paths, makes the text, reads that text back and only then
 * writes the file. The caller's book is replaced after the write has returned, so an exception
 * before that leaves it unchanged.
 */
#include "layoria/doc/BookFile.h"

#include <map>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"
#include "layoria/doc/JsonReader.h"
#include "layoria/doc/PrintSettingsJson.h"

namespace layoria::doc {
namespace {
using Json = nlohmann::ordered_json;

Book ReadBook(const JsonTree& json, const std::string& file, const std::filesystem::path& folder) {
  JsonReader root(json, file);
  root.ExpectObject();
  // Checked before the version, so that some other kind of JSON file is reported as no book rather
  // than as a book of the wrong version.
  JsonReader format = root.Member("format");
  if (!format.IsString() || format.String() != kBookFormatName)
    format.Fail(std::string("expected \"") + kBookFormatName + "\": this is not a Layoria book");
  JsonReader version = root.Member("version");
  if (!version.IsInteger()) version.Fail("expected an integer");
  std::int64_t v = version.IntegerValue();
  if (v != kBookFormatVersion)
    throw DocumentFileError(DocumentFileError::Kind::Version, file, "/version",
                            "unsupported book version " + std::to_string(v) + "; this Layoria reads version " +
                                std::to_string(kBookFormatVersion));
  Book book;
  JsonReader documents = root.Member("documents");
  // Keyed by the resolved path, so two entries spelled differently clash when they resolve to the
  // same path. The value is the index of the first entry, for the message.
  std::map<std::filesystem::path, std::size_t> seen;
  for (std::size_t i = 0; i < documents.Size(); ++i) {
    JsonReader entry = documents.At(i);
    BookEntry e;
    JsonReader path = entry.Member("path");
    e.path = path.NonEmptyString();
    if (e.path.find('\0') != std::string::npos) path.Fail("a path cannot contain a NUL character");
    e.selected = entry.Bool("selected", false);
    entry.RejectUnknownMembers();
    auto [it, inserted] = seen.emplace(e.Resolve(folder), i);
    if (!inserted) path.Fail("the book already lists this document at /documents/" + std::to_string(it->second));
    book.documents.push_back(e);
  }
  book.pagination = root.Enum("pagination", BookPagination::NextPage);
  if (auto s = root.Optional("styleSource")) {
    // styleSource is an index into the documents: with three of them 0 to 2 are accepted, and an
    // empty book accepts only 0.
    std::int64_t last = book.documents.empty() ? 0 : static_cast<std::int64_t>(book.documents.size()) - 1;
    book.styleSource = static_cast<int>(s->Integer(0, last));
  }
  if (auto o = root.Optional("preflightOptions")) {
    // Null is accepted as well as an object; the value is kept as JSON and not interpreted here.
    if (!o->IsNull()) o->ExpectObject();
    book.preflightOptions = o->Json();
  }
  if (auto p = root.Optional("print")) book.print = PrintSettingsJson::Read(*p);
  root.RejectUnknownMembers();
  return book;
}
}  // namespace

Book BookFile::Load(const std::filesystem::path& path) {
  return Parse(JsonFileParser::ReadFile(path, path.string()), path);
}

Book BookFile::Parse(const std::string& text, const std::filesystem::path& path) {
  // Errors show the path as the caller gave it, while the absolute form supplies the folder
  // against which entries are resolved.
  std::string label = path.string();
  std::filesystem::path file = std::filesystem::absolute(path).lexically_normal();
  Book book = ReadBook(JsonFileParser::ParseTree(text, label), label, file.parent_path());
  book.file = file;
  book.name = file.filename().string();
  book.modified = false;
  return book;
}

std::string BookFile::ToText(const Book& book) {
  Json root{{"format", kBookFormatName}, {"version", kBookFormatVersion}};
  Json documents = Json::array();
  for (const BookEntry& e : book.documents) {
    Json j{{"path", e.path}};
    // Left out when false, which is what ReadBook assumes for a missing member.
    if (e.selected) j["selected"] = true;
    documents.push_back(j);
  }
  root["documents"] = documents;
  root["pagination"] = std::string(NameOf(book.pagination));
  root["styleSource"] = book.styleSource;
  root["preflightOptions"] = Json::parse(book.preflightOptions.dump());
  root["print"] = PrintSettingsJson::Write(book.print);
  try {
    // dump throws when a string, such as a document's path, is not valid UTF-8; callers get that
    // as a Write error.
    return root.dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    throw DocumentFileError(DocumentFileError::Kind::Write, book.file.string(), "",
                            std::string("cannot write the book: ") + e.what());
  }
}

void BookFile::Save(Book& book, const std::filesystem::path& path, const AtomicFile::Options& options) {
  std::string label = path.string();
  std::filesystem::path file = std::filesystem::absolute(path).lexically_normal();
  Book saved = book;
  // A book without a file has no folder to rebase from, so its paths are stored as they stand.
  if (!book.file.empty() && book.Folder() != file.parent_path())
    for (BookEntry& e : saved.documents) e.path = DocumentFile::Rebase(e.path, book.Folder(), file.parent_path());
  std::string text = ToText(saved);
  try {
    // Only the checks matter here, and the result is dropped. A book that could not be opened
    // again, say with styleSource 3 and two documents, is refused before the target is touched,
    // and the error's kind becomes Write.
    ReadBook(JsonFileParser::ParseTree(text, label), label, file.parent_path());
  } catch (const DocumentFileError& e) {
    throw DocumentFileError(DocumentFileError::Kind::Write, label, e.jsonPath(), "not saved: " + e.reason());
  }
  AtomicFile::Write(file, text, options);
  saved.file = file;
  saved.name = file.filename().string();
  saved.modified = false;
  book = std::move(saved);
}

}  // namespace layoria::doc
