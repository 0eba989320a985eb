// A running host for checking native rules one at a time, a clean document
// that no rule finds fault with, and the means to run one rule over it.
//
// Font answers are the test's own: families starting with "Missing" are not
// there, "Protected ..." fonts forbid embedding, "... CFF" fonts are
// OpenType CFF and all others TrueType; characters from U+3000 up have no
// glyph.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "layoria/doc/model/Document.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"
#include "tests/support/HostTest.h"

namespace preflight_rules_text_test {

namespace doc = layoria::doc;
using layoria::preflight::CheckScope;
using layoria::preflight::PreflightEngine;
using layoria::preflight::RuleFinding;

using Values = std::vector<std::pair<std::string, ScriptData>>;

class RuleTest : public testsupport::HostTest {
protected:
  void HostStarted() override;
  void HostStopping() override { fEngine = nullptr; }

  PreflightEngine* fEngine = nullptr;
};

// Runs |ruleID| with its defaults, changed by |values|, over |document|.
std::vector<RuleFinding> RunRule(const std::string& ruleID, const doc::Document& document, const Values& values = {},
                             const CheckScope& scope = {});

// Two letter-sized pages with one text frame each (frames 1 and 2): English
// text in "DejaVu Sans", an https and a mailto link, conditional text, an
// up-to-date cross reference (to frame 3 on page 1, "Colors"), a resolved caption
// variable.
doc::Document CleanDocument();
doc::Frame TextFrame(uint32 id, const std::string& text, const std::string& name = "");
// The first run of the frame with |id|; a new run (a copy of it) at the end
// of its last paragraph.
doc::TextRun& FirstRunOf(doc::Document& document, uint32 id);
doc::TextRun& AddRunTo(doc::Document& document, uint32 id, const std::string& text);

}  // namespace preflight_rules_text_test
