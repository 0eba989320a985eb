// IPageRangeData: the pages a page-range edit box names, and what it may
// hold. The box's text is a list of ranges separated by commas: "3",
// "1-4", absolute page numbers "+2" or "+2-+5", or the translated
// "kAllPagesString" when the box allows all pages. Who knows the document
// turns the text into pages and hands them here.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/ui/UIIDs.h"

class IPageRangeData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPAGERANGEDATA };

  // Page indices (from 0) of the document, in the order named.
  virtual void SetPages(const std::vector<int32>& pageIndices) = 0;
  virtual const std::vector<int32>& GetPages() const = 0;

  // Whether the text may be the translated "kAllPagesString".
  virtual bool AllowsAllPages() const = 0;
  virtual void SetAllowsAllPages(bool allow) = 0;
  // Whether |text| is written as a page range (or all pages, when allowed);
  // whether the pages exist is for the caller to find out.
  virtual bool IsWellFormed(const WideString& text) const = 0;

protected:
  ~IPageRangeData() override = default;
};
