// The pages of a document, by index (0 .. count - 1) and by name. Names
// come from the document's sections ("iv", "A-3", "12"); in page-range
// texts a "+" before a number names a page by its position ("+1" is the
// first page whatever its name). On the document boss.
//
// The document announces on its subject kPageListChangedMessage (protocol
// IID_IPAGELIST) when pages are added, removed or moved, and
// kPageNumberingChangedMessage (IID_IPAGENUMBERING) when only their names
// change.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IPageList : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPAGELIST };

  virtual int32 GetPageCount() const = 0;
  // The page's name ("iv"); with |absolute| its position from 1 ("4").
  // Empty out of range.
  virtual WideString GetPageName(int32 pageIndex, bool absolute = false) const = 0;
  // The first page of that name (exact, then ignoring case; "+N" the N-th
  // page); -1 when there is none.
  virtual int32 GetPageIndex(const WideString& name) const = 0;

  // Reads a page range ("1-3, 5", "+2-+4", "iv-", "-3"): |pages| gets the
  // page indices, sorted, each once. False, with |pages| empty and |error|
  // quoting the part, for empty text, text that cannot be read or a part
  // that names no page.
  virtual bool ParsePageRange(const WideString& text, std::vector<int32>& pages,
                              WideString* error = nullptr) const = 0;
  // The text of a range of every page ("1-12", or "+1-+12" when the names
  // cannot say it), joined by |dash|.
  virtual WideString GetAllPagesRangeText(const WideString& dash = WideString("-")) const = 0;
  // Page indices as a range text, consecutive pages joined ("1-3, 5").
  virtual WideString GetPageRangeText(const std::vector<int32>& pages,
                                      const WideString& dash = WideString("-")) const = 0;

protected:
  ~IPageList() override = default;
};
