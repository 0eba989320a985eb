#include "layoria/doc/JsonFileParser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "layoria/core/JsonText.h"
#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {
namespace {
constexpr std::uintmax_t kMaxFileSize = 512u * 1024u * 1024u;
// Deeper nesting than any document needs; it would only exhaust the stack of
// the recursive code that later copies, compares and writes the values.
constexpr std::size_t kMaxDepth = 256;
}  // namespace

std::string JsonFileParser::PathSegment(const std::string& key) { return JsonText::PathSegment(key); }

nlohmann::json JsonFileParser::Parse(const std::string& text, const std::string& fileLabel) {
  nlohmann::json parsed;
  JsonText::Error error;
  if (JsonText::Parse(text, JsonText::Options{kMaxDepth, true}, &parsed, &error)) return parsed;
  switch (error.kind) {
    case JsonText::Error::Kind::TooDeep:
      throw DocumentFileError(DocumentFileError::Kind::Content, fileLabel, error.path, "nested too deeply");
    case JsonText::Error::Kind::DuplicateKey:
      throw DocumentFileError(DocumentFileError::Kind::Content, fileLabel, error.path, "duplicate key");
    case JsonText::Error::Kind::Syntax: break;
  }
  throw DocumentFileError(DocumentFileError::Kind::Syntax, fileLabel, "", error.reason, error.line, error.column);
}

JsonTree JsonFileParser::ParseTree(const std::string& text, const std::string& fileLabel) {
  JsonTree tree;
  if (JsonTree::Parse(text, kMaxDepth, &tree)) return tree;
  // Text the quick reader declines: the general one says what is wrong
  // with it, or takes it.
  return JsonTree::FromJson(Parse(text, fileLabel));
}

std::string JsonFileParser::ReadFile(const std::filesystem::path& path, const std::string& fileLabel) {
  auto fail = [&](const std::string& reason) {
    throw DocumentFileError(DocumentFileError::Kind::Access, fileLabel, "", reason);
  };
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) fail("cannot read: no such file");
  if (std::filesystem::is_directory(status)) fail("cannot read: it is a folder");
  if (!std::filesystem::is_regular_file(status)) fail("cannot read: not a regular file");
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxFileSize) fail("cannot read: the file is larger than 512 MB");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(std::string("cannot read: ") + std::strerror(errno));
  // Read straight into the text, in the size the file has (and on, should
  // it have grown since).
  std::string bytes;
  std::size_t want = ec ? 0 : static_cast<std::size_t>(size);
  for (;;) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::max<std::size_t>(want, 65536));
    in.read(bytes.data() + at, static_cast<std::streamsize>(bytes.size() - at));
    bytes.resize(at + static_cast<std::size_t>(in.gcount()));
    if (!in) break;
    if (bytes.size() > kMaxFileSize) fail("cannot read: the file is larger than 512 MB");
    want = 0;
  }
  if (in.bad()) fail("cannot read: input error");
  return bytes;
}

}  // namespace layoria::doc
