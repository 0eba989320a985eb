// Steps of UI scripts that read the front document window's layout view:
// the page it shows (by its name, as the document numbers it: what a page
// cell of the Preflight panel shows) and the frames selected in it.
//
//   expect page 2                the page in view is the one named "2"
//   expect selection 3 7         frames 3 and 7 are selected (in that order)
//   expect selection             nothing is selected
#pragma once

#include <string>
#include <vector>

namespace layoria::UIScriptLayoutSteps {
// Whether the words are one of these steps.
bool Handles(const std::vector<std::string>& words);
// Checks a step before the script runs: empty, or what is wrong with it.
std::string Check(const std::vector<std::string>& words);
// Runs a step; false with |failure| saying what was found instead.
bool Run(const std::vector<std::string>& words, std::string* failure);
}  // namespace layoria::UIScriptLayoutSteps
