/*
 * Turns a book's contents into rows for the panel, gives the text of a row and maps a vertical
 * position to a row index. Index i of the list matches content i of the book, so what RowAt
 * returns can index the list from Of.
 */
#include "layoria/doc/bookpanel/BookPanelRows.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContent.h"
#include "host/doc/IBookContentMgr.h"

namespace layoria::doc::BookPanelRows {

std::vector<Row> Of(const IBook* book) {
  std::vector<Row> rows;
  InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);
  IDataBase* db = book ? ::GetDataBase(book) : nullptr;
  if (!contents || !db) return rows;
  const int32 count = contents->GetContentCount();
  // A negative count would become a huge size_t and make reserve throw.
  rows.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int32 i = 0; i < count; ++i) {
    Row row;
    row.fContent = contents->GetNthContent(i);
    InterfacePtr<IBookContent> content(static_cast<IBookContent*>(db->Instantiate(row.fContent, IID_IBOOKCONTENT)));
    if (content) {
      row.fName = content->GetShortName();
      row.fSelected = content->IsSelected();
      // With an error code the check doesn't throw; a failed query yields false, so the row counts
      // as missing.
      std::error_code ec;
      row.fMissing = !std::filesystem::is_regular_file(content->GetContentFile().GetFileSystemPath(), ec);
    } else {
      // Still pushed, with an empty name, to keep later indices aligned.
      row.fMissing = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

WideString ShownText(const Row& row) {
  if (!row.fMissing) return row.fName;
  ZmString text = ZmString::Translated(WideString("kBookPanelMissingDocument"));
  text.ReplaceStringParameters(row.fName);
  return WideString(text);
}

int32 RowAt(double y, int32 rowCount) {
  if (y < 0.0) return -1;
  // With two rows, y 39.9 gives row 1, while y 40 gives 2 and so -1.
  const auto row = static_cast<int32>(std::floor(y / kRowHeight));
  return row < rowCount ? row : -1;
}

}  // namespace layoria::doc::BookPanelRows
