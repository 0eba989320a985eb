#include "layoria/ui/UIScriptLayoutSteps.h"

#include <charconv>
#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/IPageList.h"
#include "host/doc/ISelectionManager.h"

namespace layoria::UIScriptLayoutSteps {

namespace {
// A frame ID: a whole decimal number above 0.
std::optional<uint32> FrameID(const std::string& word) {
  uint32 id = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, id);
  if (error != std::errc() || stop != end || id == 0) return std::nullopt;
  return id;
}

std::string Frames(const std::vector<uint32>& frames) {
  std::string text;
  for (uint32 id : frames) text += (text.empty() ? "" : " ") + std::to_string(id);
  return text.empty() ? std::string("none") : text;
}
}  // namespace

bool Handles(const std::vector<std::string>& w) {
  return w.size() > 1 && w[0] == "expect" && (w[1] == "page" || w[1] == "selection");
}

std::string Check(const std::vector<std::string>& w) {
  if (w[1] == "page") return w.size() == 3 ? "" : "expect page takes the page's name";
  for (std::size_t i = 2; i < w.size(); ++i)
    if (!FrameID(w[i])) return "expect selection takes frame IDs (none for nothing selected), not \"" + w[i] + "\"";
  return "";
}

bool Run(const std::vector<std::string>& w, std::string* failure) {
  auto fail = [&](const std::string& why) {
    if (failure) *failure = why;
    return false;
  };
  Utils<ILayoutUIUtils> layout;
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontView() : nullptr);
  if (!view) return fail("no document window is open");
  if (w[1] == "page") {
    IDocument* document = view->GetDocument();
    InterfacePtr<IPageList> pages(document, IID_IPAGELIST);
    const WideString name = pages ? pages->GetPageName(view->GetCurrentPageIndex()) : WideString();
    return name == WideString(w[2]) || fail("page \"" + name.GetUTF8String() + "\" is in view");
  }
  InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
  std::vector<uint32> wanted;
  for (std::size_t i = 2; i < w.size(); ++i) wanted.push_back(*FrameID(w[i]));
  const std::vector<uint32> selected = selection ? selection->GetSelectedFrames() : std::vector<uint32>();
  return selected == wanted || fail("the selected frames are " + Frames(selected));
}

}  // namespace layoria::UIScriptLayoutSteps
