// Steps of UI scripts that reach beyond the front window: opening a
// document in its window, a book in the book panel, showing a panel,
// running a modal dialog, choosing from a panel's menu, answering the next
// alert or file dialog, and what a step left on disk.
//
//   document samples/brochure.lydoc      relative to the script's folder
//   book samples/book/book.lybook        opened, made current and shown in the
//                                        book panel (the front window)
//   panel 0x20B65                        shown and made the front window
//   dialog 5800 [plugin ID]              a modal dialog of a view: the steps that
//                                        follow drive it until one closes it
//   menu 0x20B65 0x20B05                 the panel's menu item (action or label)
//   answer alert 2                       the next alert's button (1 to 3)
//   answer file report.html              the next file dialog's choice ...
//   answer file cancel                   ... or its cancel
//   expect file report.html exists       or missing
#pragma once

#include <string>
#include <vector>

namespace layoria {
struct UIScriptContext;
}

namespace layoria::UIScriptHostSteps {
// Whether the words are one of these steps.
bool Handles(const std::vector<std::string>& words);
// Checks a step before the script runs: empty, or what is wrong with it.
std::string Check(const std::vector<std::string>& words);
// Runs a step; false with |failure| saying what was found instead.
bool Run(const std::vector<std::string>& words, const UIScriptContext& context, std::string* failure);
}  // namespace layoria::UIScriptHostSteps
