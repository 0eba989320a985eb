// IPageList of kDocBoss: the pages of the document's model as they are now
// (layoria::doc::PageList over the model, remade when the model changes).
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IPageList.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Page indices count from 0 throughout. Each method fetches the page list again and gives an empty
// or neutral result if there is none.
class DocPageList final : public CZmUnknown<IPageList> {
public:
  explicit DocPageList(IZmUnknown* boss) : CZmUnknown<IPageList>(boss) {}

  int32 GetPageCount() const override {
    const PageList* pages = Pages();
    return pages ? pages->Count() : 0;
  }
  WideString GetPageName(int32 pageIndex, bool absolute) const override {
    const PageList* pages = Pages();
    if (!pages || pageIndex < 0 || pageIndex >= pages->Count()) return WideString();
    // The absolute name is the position counted from 1, so index 0 gives "1" whatever the page is
    // called; otherwise the page's own name is used.
    return absolute ? WideString::FromNumber(pageIndex + 1) : WideString(pages->Name(pageIndex));
  }
  // Without a page list the answer is -1, which is no valid index.
  int32 GetPageIndex(const WideString& name) const override {
    const PageList* pages = Pages();
    return pages ? pages->IndexOf(name.GetUTF8String()) : -1;
  }
  // On success result holds the parsed pages and error is emptied; on failure result is empty and
  // error, if given, says why.
  bool ParsePageRange(const WideString& text, std::vector<int32>& result, WideString* error) const override {
    // Cleared before the first return, so pages from an earlier call cannot pass for the result of
    // a failed one.
    result.clear();
    const PageList* pages = Pages();
    if (!pages) {
      if (error) *error = WideString("the document is not open");
      return false;
    }
    PageRangeResult parsed = pages->Parse(text.GetUTF8String());
    if (!parsed.ok()) {
      if (error) *error = WideString(parsed.error);
      return false;
    }
    result.assign(parsed.pages.begin(), parsed.pages.end());
    if (error) error->clear();
    return true;
  }
  WideString GetAllPagesRangeText(const WideString& dash) const override {
    const PageList* pages = Pages();
    return pages ? WideString(pages->AllPagesText(dash.GetUTF8String())) : WideString();
  }
  WideString GetPageRangeText(const std::vector<int32>& indices, const WideString& dash) const override {
    const PageList* pages = Pages();
    if (!pages) return WideString();
    std::vector<int> valid;
    // Indices outside the document are dropped without an error: with 3 pages, {0, 3, -1, 2}
    // becomes {0, 2}.
    for (int32 index : indices)
      if (index >= 0 && index < pages->Count()) valid.push_back(index);
    return WideString(pages->TextOf(valid, dash.GetUTF8String()));
  }

private:
  // The workspace owns the list and may remake it after a change to the model, so use the pointer
  // within one call and do not store it.
  const PageList* Pages() const {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetPageList(::GetDataBase(this)) : nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocPageList, kDocPageListImpl);

}  // namespace layoria::doc
