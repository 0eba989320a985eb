/*
 * Compares one fresh reading of the front layout view with what an expect step names, and on a
 * mismatch reports what was read. Check must have passed before Run, which unwraps the frame IDs
 * without testing them again.
 */
#include "layoria/ui/UIScriptLayoutSteps.h"

#include <charconv>
#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/ui/IUIDriver.h"

namespace layoria::UIScriptLayoutSteps {

namespace {
// A frame ID: a whole decimal number above 0.
std::optional<uint32> FrameID(const std::string& word) {
  uint32 id = 0;
  const char* end = word.data() + word.size();
  // from_chars takes no sign, space or 0x prefix here, and reports overflow as an error. "7"
  // passes, while "7a" and "0x7" stop before the end and are refused.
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
  // Starts after the two fixed words, so "expect selection" alone has nothing to test and passes.
  for (std::size_t i = 2; i < w.size(); ++i)
    if (!FrameID(w[i])) return "expect selection takes frame IDs (none for nothing selected), not \"" + w[i] + "\"";
  return "";
}

bool Run(const std::vector<std::string>& w, std::string* failure) {
  auto fail = [&](const std::string& why) {
    if (failure) *failure = why;
    return false;
  };
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  const LayoutReading layout = driver ? driver->ReadLayoutView() : LayoutReading();
  if (!layout.fFound) return fail("no document window is open");
  if (w[1] == "page")
    return layout.fPageName == WideString(w[2]) || fail("page \"" + layout.fPageName.GetUTF8String() + "\" is in view");
  std::vector<uint32> wanted;
  for (std::size_t i = 2; i < w.size(); ++i) wanted.push_back(*FrameID(w[i]));
  // Vector equality compares order and count as well: wanting 3 7 when 7 3 is selected fails with
  // "the selected frames are 7 3".
  return layout.fSelectedFrames == wanted || fail("the selected frames are " + Frames(layout.fSelectedFrames));
}

}  // namespace layoria::UIScriptLayoutSteps
