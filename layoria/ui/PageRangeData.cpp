// The host's IPageRangeData (kPageRangeDataImpl), persistent: whether the
// box allows all pages.
#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/core/ZmString.h"
#include "host/ui/IPageRangeData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// ASCII digits only, so digits of other scripts make the input ill-formed.
bool IsDigit(UTF32TextChar c) { return c >= U'0' && c <= U'9'; }

// One page: an optional "+", then digits.
bool ReadPage(const WideString& text, int32& at) {
  // |at| moves on even when the read fails: a lone "+" uses up one character and then answers
  // false for want of a digit.
  if (at < text.CharCount() && text[at] == U'+') ++at;
  const int32 start = at;
  while (at < text.CharCount() && IsDigit(text[at])) ++at;
  return at > start;
}

class PageRangeData final : public CZmUnknown<IPageRangeData> {
public:
  explicit PageRangeData(IZmUnknown* boss) : CZmUnknown<IPageRangeData>(boss) {}

  void SetPages(const std::vector<int32>& pageIndices) override { fPages = pageIndices; }
  const std::vector<int32>& GetPages() const override { return fPages; }
  bool AllowsAllPages() const override { return fAllowsAll; }
  void SetAllowsAllPages(bool allow) override { fAllowsAll = allow; }

  // Checks the syntax only: neither the page numbers nor their order are tested, so "9-3" passes.
  // "1-3, +5" is read as 1, the dash, 3, the comma and +5, which ends at the text's end.
  bool IsWellFormed(const WideString& input) const override {
    WideString text = input;
    text.StripWhiteSpace();
    // The translated all-pages text counts only while the flag is set; otherwise it has to pass as
    // a range like other input.
    if (fAllowsAll && text == ZmString::Translated(WideString("kAllPagesString"))) return true;
    if (text.empty()) return false;
    // RANGE ("," RANGE)*, RANGE = PAGE ["-" PAGE], blanks around the marks.
    int32 at = 0;
    auto skipBlanks = [&] {
      while (at < text.CharCount() && text[at] == U' ') ++at;
    };
    while (true) {
      skipBlanks();
      if (!ReadPage(text, at)) return false;
      skipBlanks();
      if (at < text.CharCount() && text[at] == U'-') {
        ++at;
        skipBlanks();
        if (!ReadPage(text, at)) return false;
        skipBlanks();
      }
      if (at == text.CharCount()) return true;
      if (text[at] != U',') return false;
      // After a comma the loop demands another page, so "1," fails in ReadPage.
      ++at;
    }
  }

  // Only the flag is streamed; the page list has to be set again by code.
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferBool(fAllowsAll); }

private:
  std::vector<int32> fPages;
  bool fAllowsAll = false;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(PageRangeData, kPageRangeDataImpl);

}  // namespace layoria
