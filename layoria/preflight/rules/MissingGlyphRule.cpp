// Missing glyphs: characters that the font they are set in has no glyph
// for, so that they would print as a blank or a box. Only fonts that are
// available are asked (the missing-fonts rule reports the others), each once
// for every character the check sees set in it. Each frame and font is one
// problem.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "host/core/Utf8.h"
#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {
namespace {

// "U+4E2D 中, U+00E9 é"; at most eight, then a count of the rest.
std::string CharactersText(const std::vector<char32_t>& characters) {
  std::string out;
  for (std::size_t i = 0; i < characters.size() && i < 8; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(characters[i]));
    out += (i ? ", " : "") + std::string(code) + Utf8::Encode(characters[i]);
  }
  if (characters.size() > 8) out += ", +" + std::to_string(characters.size() - 8);
  return out;
}

// Calls |visit| with each code point of |text|.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      visit(static_cast<char32_t>(byte));
      ++at;
    } else {
      visit(Utf8::DecodeNext(text, at, Utf8::Replacement::kPerSequence));
    }
  }
}

struct Use {
  const doc::Frame* fFrame;
  doc::FramePlace fPlace;
  const layout::ComposedFrame* fSet;
};

// The characters a font sets, in code point order.
class CharacterSet {
public:
  void Insert(char32_t c) {
    if (c < kBasic)
      fBasic[c] = true;
    else
      fOther.insert(c);
  }
  std::string Text() const {
    std::string text;
    for (char32_t c = 0; c < kBasic; ++c)
      if (fBasic[c]) text += Utf8::Encode(c);
    for (char32_t c : fOther) text += Utf8::Encode(c);
    return text;
  }

private:
  static constexpr char32_t kBasic = 0x10000;
  std::vector<bool> fBasic = std::vector<bool>(kBasic, false);
  std::set<char32_t> fOther;
};

// Whether an available font lacks a glyph for a character of the text of
// the frames in scope, set or overset. What is set is part of the runs'
// text, so when no font lacks one, nothing set lacks one either: a document
// without missing glyphs is answered without looking at its layout.
bool MayMissGlyphs(const RuleCheckContext& context, PreflightEngine& engine) {
  std::map<doc::FontRef, CharacterSet> used;
  const doc::FontRef* lastFont = nullptr;
  CharacterSet* lastCharacters = nullptr;
  for (const ScopedFrame& scoped : context.ScopedFrames()) {
    if (!scoped.fFrame->text) continue;
    for (const doc::Paragraph& paragraph : scoped.fFrame->text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        if (!lastFont || !(*lastFont == run.font)) {
          lastFont = &run.font;
          lastCharacters = &used[run.font];
        }
        ForEachCharacter(run.text, [&](char32_t c) { lastCharacters->Insert(c); });
      }
  }
  for (const auto& [font, characters] : used) {
    const doc::ResolvedFont& resolved = context.GetCache().FontDetailsOf(font);
    if (resolved.IsAvailable() && !engine.GetGlyphCoverage()(resolved, characters.Text()).empty()) return true;
  }
  return false;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->GetFontDetailsSource() || !engine->GetGlyphCoverage()) return;
  // Composed whatever the answer, so that the composition kept for the next
  // check follows the document as in every check.
  ComposedText::Of(context);
  if (!MayMissGlyphs(context, *engine)) return;
  // First every character each font sets, then one question per font.
  std::vector<Use> frames;
  std::map<doc::FontRef, CharacterSet> used;
  const doc::FontRef* lastFont = nullptr;
  CharacterSet* lastCharacters = nullptr;
  // Only the text set in a frame prints: overset text is left out.
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    const layout::ComposedFrame* set = frame.text ? ComposedText::FrameOf(context, frame) : nullptr;
    if (!set) return;
    frames.push_back({&frame, place, set});
    for (const layout::ComposedLine& line : set->lines)
      for (const layout::ComposedRun& run : line.runs) {
        if (!lastFont || !(*lastFont == run.Font())) {
          lastFont = &run.Font();
          lastCharacters = &used[run.Font()];
        }
        ForEachCharacter(run.Text(), [&](char32_t c) { lastCharacters->Insert(c); });
      }
  });
  std::map<doc::FontRef, std::set<char32_t>> missing;
  for (const auto& [font, characters] : used) {
    const doc::ResolvedFont& resolved = context.GetCache().FontDetailsOf(font);
    if (!resolved.IsAvailable()) continue;
    const std::vector<char32_t> absent = engine->GetGlyphCoverage()(resolved, characters.Text());
    if (!absent.empty()) missing[font].insert(absent.begin(), absent.end());
  }
  if (missing.empty()) return;
  for (const Use& use : frames) {
    std::map<doc::FontRef, std::vector<char32_t>> inFrame;
    std::vector<doc::FontRef> order;
    for (const layout::ComposedLine& line : use.fSet->lines)
      for (const layout::ComposedRun& run : line.runs) {
        auto font = missing.find(run.Font());
        if (font == missing.end()) continue;
        ForEachCharacter(run.Text(), [&](char32_t c) {
          if (!font->second.count(c)) return;
          auto [it, added] = inFrame.try_emplace(run.Font());
          if (added) order.push_back(run.Font());
          if (std::find(it->second.begin(), it->second.end(), c) == it->second.end()) it->second.push_back(c);
        });
      }
    for (const doc::FontRef& font : order) {
      RuleFinding finding = RuleFindings::ForFrame(*use.fFrame, use.fPlace, "kMissingGlyphProblem");
      finding.fItemKey = "font:" + font.family + "/" + font.style + "@" + finding.fItemKey;
      finding.fDetails.push_back({ZmString("kPreflightDetailFont"), ZmString(font.DisplayName(), ZmString::kNoTranslate)});
      finding.fDetails.push_back(
          {ZmString("kMissingGlyphDetailCharacters"), ZmString(CharactersText(inFrame[font]), ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kMissingGlyphDetailCount"), ZmString::FromNumber(int32(inFrame[font].size()))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kMissingGlyphRemedy")});
      findings.Add(std::move(finding));
    }
  }
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kMissingGlyphRuleBoss, "LYPF_MissingGlyph", "kMissingGlyphRuleName",
                              "kMissingGlyphRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
