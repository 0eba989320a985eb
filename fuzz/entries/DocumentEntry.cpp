// A .lydoc.
#include "fuzz/entries/ReadsBack.h"
#include "layoria/doc/DocumentFile.h"

namespace fuzzentries {

bool ReadDocument(const std::uint8_t* data, std::size_t size) {
  // A folder that does not exist: the files a document names relative to
  // its own are never found.
  return ReadsBack<layoria::doc::DocumentFile>("document", Text(data, size), "/nonexistent-fuzz-folder/fuzz.lydoc");
}

}  // namespace fuzzentries
