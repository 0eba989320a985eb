#pragma once

#include <optional>
#include <string>
#include <vector>

namespace layoria::doc {

// Words the document accepts as correctly spelt in one language. Either
// inline in the document, or in a word-list file (UTF-8, one word a line)
// whose path is relative to the document's folder or absolute.
struct UserDictionary {
  std::string language;
  std::optional<std::string> file;
  std::vector<std::string> words;
  // Why the word-list file could not be read when the document was opened
  // (empty when it was read); such a list is never written back.
  std::string readError;
  // The regular file the words were read from, as an absolute path (empty
  // when none was read): the one file a save may write them back to.
  std::string readFrom;
  bool operator==(const UserDictionary&) const = default;
};

}  // namespace layoria::doc
