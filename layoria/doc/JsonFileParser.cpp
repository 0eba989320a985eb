/*
 * Loads a file into a string and parses JSON text, turning failures into DocumentFileErrors that
 * say where the trouble is. During parsing, nlohmann's callback feeds a tracker that keeps one
 * level per open object or array; the levels give both the path for messages and the keys needed
 * to detect duplicates. Syntax errors instead carry a line and column, counted from the byte
 * offset in the parser's exception. The same segment escaping serves these paths and those built
 * by JsonReader.
 */
#include "layoria/doc/JsonFileParser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {
namespace {
constexpr std::uintmax_t kMaxFileSize = 512u * 1024u * 1024u;
// Deeper nesting than any document needs; it would only exhaust the stack of
// the recursive code that later copies, compares and writes the values.
constexpr std::size_t kMaxDepth = 256;

using Event = nlohmann::json::parse_event_t;

// Follows the parser's events to know the JSON path of the current value and
// the keys already seen in each open object.
class PathTracker {
 public:
  // Keeps a reference, so the file label must outlive the tracker.
  explicit PathTracker(const std::string& file) : fFile(file) {}

  bool OnEvent(int, Event event, nlohmann::json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Runs before the push so that the new container takes its index in the enclosing array. A
        // depth error therefore names the container that goes one level too deep.
        EnterValue();
        if (fStack.size() >= kMaxDepth)
          throw DocumentFileError(DocumentFileError::Kind::Content, fFile, Path(), "nested too deeply");
        fStack.push_back(Level{event == Event::array_start, "", 0, {}});
        break;
      case Event::key: {
        Level& level = fStack.back();
        // Set before the duplicate check so that Path() ends in the repeated key. It stays until
        // the next key and so also names whatever is nested in the value.
        level.segment = parsed.get<std::string>();
        if (!level.keys.insert(level.segment).second)
          throw DocumentFileError(DocumentFileError::Kind::Content, fFile, Path(), "duplicate key");
        break;
      }
      case Event::value: EnterValue(); break;
      case Event::object_end:
      case Event::array_end: fStack.pop_back(); break;
    }
    // True tells the parser to keep the value.
    return true;
  }

 private:
  struct Level {
    bool array;
    std::string segment;
    std::size_t nextIndex;
    std::set<std::string> keys;
  };

  // Only arrays count here, since in an object the key event has already set the segment. The
  // third element of "pages" gets segment "2" and so the path "/pages/2".
  void EnterValue() {
    if (!fStack.empty() && fStack.back().array) fStack.back().segment = std::to_string(fStack.back().nextIndex++);
  }

  std::string Path() const {
    std::string path;
    for (const Level& level : fStack) path += "/" + JsonFileParser::PathSegment(level.segment);
    return path;
  }

  const std::string& fFile;
  std::vector<Level> fStack;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse
// error at line 3, column 5: "; keep what follows.
std::string SyntaxReason(const std::string& what) {
  // Cuts at the first ": " only, so later colons stay in the reason.
  std::size_t at = what.find(": ");
  return at == std::string::npos ? what : what.substr(at + 2);
}
}  // namespace

std::string JsonFileParser::PathSegment(const std::string& key) {
  std::string out;
  // Escaping in a single pass keeps the added "~" from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

nlohmann::json JsonFileParser::Parse(const std::string& text, const std::string& fileLabel) {
  PathTracker tracker(fileLabel);
  try {
    return nlohmann::json::parse(
        text, [&](int depth, Event event, nlohmann::json& parsed) { return tracker.OnEvent(depth, event, parsed); });
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is the 1-based offset of the character where parsing stopped.
    std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw DocumentFileError(DocumentFileError::Kind::Syntax, fileLabel, "", SyntaxReason(e.what()), line, column);
  }
}

std::string JsonFileParser::ReadFile(const std::filesystem::path& path, const std::string& fileLabel) {
  auto fail = [&](const std::string& reason) {
    throw DocumentFileError(DocumentFileError::Kind::Access, fileLabel, "", reason);
  };
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) fail("cannot read: no such file");
  if (std::filesystem::is_directory(status)) fail("cannot read: it is a folder");
  // Checked before opening, because opening a pipe would wait for a writer.
  if (!std::filesystem::is_regular_file(status)) fail("cannot read: not a regular file");
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxFileSize) fail("cannot read: the file is larger than 512 MB");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(std::string("cannot read: ") + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit of bytes, not of in, and so yields an empty string without an
  // error.
  if (in.bad()) fail("cannot read: input error");
  return bytes.str();
}

}  // namespace layoria::doc
