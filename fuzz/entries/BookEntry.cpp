// A .lybook.
#include "fuzz/entries/ReadsBack.h"
#include "layoria/doc/BookFile.h"

namespace fuzzentries {

bool ReadBook(const std::uint8_t* data, std::size_t size) {
  // The path lies in a folder that does not exist, as in ReadDocument.
  return ReadsBack<layoria::doc::BookFile>("book", Text(data, size), "/nonexistent-fuzz-folder/fuzz.lybook");
}

}  // namespace fuzzentries
