// The rows of the book panel: one per document of a book, in book order,
// with whether its file is missing and whether it is selected.
#pragma once

#include <vector>

#include "host/core/UID.h"
#include "host/core/WideString.h"
#include "layoria/core/LayoriaAPI.h"

class IBook;

namespace layoria::doc::BookPanelRows {

struct Row {
  UID fContent = kInvalidUID;  // the IBookContent boss in the book's database
  WideString fName;            // the document's file name
  bool fMissing = false;       // no regular file is where the book says
  bool fSelected = false;
};

LAYORIA_API std::vector<Row> Of(const IBook* book);

// The row as the panel writes it: the name, or "NAME (missing)" translated.
LAYORIA_API WideString ShownText(const Row& row);

// The row under |y| of a list whose rows start at 0, -1 when none.
constexpr double kRowHeight = 20.0;
LAYORIA_API int32 RowAt(double y, int32 rowCount);

}  // namespace layoria::doc::BookPanelRows
