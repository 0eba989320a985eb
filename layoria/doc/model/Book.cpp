/*
 * Turns a book's entries into file paths and its panel selection into document indices.
 */
#include "layoria/doc/model/Book.h"

namespace layoria::doc {

std::filesystem::path BookEntry::Resolve(const std::filesystem::path& bookFolder) const {
  std::filesystem::path p(path);
  // Normalising works on the text alone, without touching the disk: "../a" in "/books/one" becomes
  // "/books/a". Absolute paths are returned as written.
  return p.is_absolute() ? p : (bookFolder / p).lexically_normal();
}

std::vector<int> Book::SelectedIndices() const {
  std::vector<int> out;
  for (std::size_t i = 0; i < documents.size(); ++i)
    if (documents[i].selected) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<int> Book::TargetIndices(bool entirePublication) const {
  std::vector<int> selected = SelectedIndices();
  // An empty selection falls through to the full list, so the result is empty only for a book
  // without documents.
  if (!entirePublication && !selected.empty()) return selected;
  std::vector<int> all(documents.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

}  // namespace layoria::doc
