#include "layoria/doc/JsonFileParser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) fail("cannot read: input error");
  return bytes.str();
}

}  // namespace layoria::doc
