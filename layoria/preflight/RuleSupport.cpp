/*
 * Helpers that rule checks share: which paints a frame really uses, which printing plates a color
 * or image needs, and findings with keys and details filled in. For text, composition decides: a
 * run's paints count only if some of it was set in a frame of the story. Two lookups go through
 * the check's cache instead of working out the answer here.
 */
#include "layoria/preflight/RuleSupport.h"

#include <algorithm>

#include "layoria/preflight/CheckCache.h"
#include "layoria/layout/SetText.h"
#include "layoria/preflight/ComposedText.h"

namespace layoria::preflight::RuleSupport {

namespace {

// Which runs of a frame's text were set somewhere in its story: a flag per
// run, the frame's paragraphs one after the other. The flags live in
// buffers kept from frame to frame.
class SetRuns {
public:
  // The buffers belong to the thread, not to the object, so two of these alive on one thread would
  // overwrite each other's flags. Use one at a time.
  SetRuns(const doc::TextContent& text, const layout::ComposedStory* story, const layout::ComposedFrame* holder)
      : fFirstRun(FirstRunBuffer()), fSet(SetBuffer()) {
    fFirstRun.clear();
    std::size_t runs = 0;
    for (const doc::Paragraph& paragraph : text.paragraphs) {
      fFirstRun.push_back(runs);
      runs += paragraph.runs.size();
    }
    // One entry past the last paragraph, so that each paragraph's run count is a difference of
    // neighbors. Paragraphs with 2, 0 and 3 runs give 0, 2, 2, 5, and run 1 of the third has flag
    // 3.
    fFirstRun.push_back(runs);
    fSet.assign(runs, 0);
    fUnset = runs;
    // Without a composed story or holder, no run counts as set, and the frame's text adds no
    // paints.
    if (!story || !holder || holder->paragraphs == 0) return;
    const std::size_t first = holder->firstParagraph;
    const std::size_t end = first + holder->paragraphs;
    // Frames other than the holder are searched too, since its paragraphs may be set elsewhere in
    // the story.
    for (const std::uint32_t f : layout::FramesSetting(*story, first, end)) {
      for (const layout::ComposedLine& line : story->frames[f].lines) {
        if (line.paragraph < first || line.paragraph >= end) continue;
        // The run's own paragraph is tested as well as the line's, and a run with no text shows
        // nothing and does not count.
        for (const layout::ComposedRun& run : line.runs)
          if (run.paragraph >= first && run.paragraph < end && run.textLength > 0) {
            Mark(run.paragraph - first, run.sourceRun);
            if (fUnset == 0) return;  // every run was set: nothing more to learn
          }
      }
    }
  }
  SetRuns(const SetRuns&) = delete;
  SetRuns& operator=(const SetRuns&) = delete;
  // Unchecked: the indexes must come from the text this was built with.
  bool IsSet(std::size_t paragraph, std::size_t run) const { return fSet[fFirstRun[paragraph] + run] != 0; }

private:
  static std::vector<std::size_t>& FirstRunBuffer() {
    static thread_local std::vector<std::size_t> buffer;
    return buffer;
  }
  static std::vector<unsigned char>& SetBuffer() {
    static thread_local std::vector<unsigned char> buffer;
    return buffer;
  }
  void Mark(std::size_t paragraph, std::size_t run) {
    // A composed run that has no counterpart in the text is ignored, which keeps the index inside
    // the flags.
    if (paragraph + 1 >= fFirstRun.size() || run >= fFirstRun[paragraph + 1] - fFirstRun[paragraph]) return;
    unsigned char& set = fSet[fFirstRun[paragraph] + run];
    // Counted down only the first time, so a run split over several lines is not taken off twice.
    if (!set) --fUnset;
    set = 1;
  }
  std::vector<std::size_t>& fFirstRun;
  std::vector<unsigned char>& fSet;
  std::size_t fUnset = 0;  // runs not found set yet
};

}  // namespace

// Each distinct use once, in order of first appearance: frame fill, frame stroke, then text. Two
// runs with the same color and tint give one use; a third with another tint adds a second.
std::vector<PaintUse> PaintsOf(const doc::Frame& frame, const layout::ComposedStory* story,
                               const layout::ComposedFrame* holder) {
  std::vector<PaintUse> uses;
  auto add = [&](PaintPart part, const std::string& color, double tint, bool overprint, double weight) {
    if (color == "None") return;
    // Written as a negated comparison so that a weight that is not a number is dropped along with
    // 0 and negative ones.
    if ((part == PaintPart::Stroke || part == PaintPart::TextStroke) && !(weight > 0)) return;
    for (const PaintUse& use : uses)
      if (use.fPart == part && use.fColor == color && use.fTint == tint && use.fOverprint == overprint &&
          use.fWeight == weight)
        return;
    uses.push_back({part, color, tint, overprint, weight});
  };
  if (frame.fill) add(PaintPart::Fill, frame.fill->color, frame.fill->tint, frame.fill->overprint, 0);
  if (frame.stroke)
    add(PaintPart::Stroke, frame.stroke->color, frame.stroke->tint, frame.stroke->overprint, frame.stroke->weight);
  if (!frame.text) return uses;
  const SetRuns set(*frame.text, story, holder);
  for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p)
    for (std::size_t r = 0; r < frame.text->paragraphs[p].runs.size(); ++r) {
      const doc::TextRun& run = frame.text->paragraphs[p].runs[r];
      // Deleted tracked text is left out even if it was composed.
      if (run.change == doc::TrackedChange::Deleted || !set.IsSet(p, r)) continue;
      add(PaintPart::TextFill, run.fill.color, run.fill.tint, run.fill.overprint, 0);
      if (run.stroke)
        add(PaintPart::TextStroke, run.stroke->color, run.stroke->tint, run.stroke->overprint, run.stroke->weight);
    }
  return uses;
}

const std::vector<PaintUse>& PaintsOf(const RuleCheckContext& context, const doc::Frame& frame) {
  return context.GetCache().PaintsOf(context, frame);
}

// These strings become part of a finding's item key in ForPaint, so changing one changes the keys.
// PartName gives the string keys for display instead.
const char* PartID(PaintPart part) {
  switch (part) {
    case PaintPart::Fill: return "fill";
    case PaintPart::Stroke: return "stroke";
    case PaintPart::TextFill: return "text-fill";
    case PaintPart::TextStroke: return "text-stroke";
  }
  return "";
}

const char* PartName(PaintPart part) {
  switch (part) {
    case PaintPart::Fill: return "kRulePaintFill";
    case PaintPart::Stroke: return "kRulePaintStroke";
    case PaintPart::TextFill: return "kRulePaintTextFill";
    case PaintPart::TextStroke: return "kRulePaintTextStroke";
  }
  return "";
}

RuleFinding ForPaint(const doc::Frame& frame, const doc::FramePlace& place, const PaintUse& use,
                     const char* description) {
  RuleFinding finding = RuleFindings::ForFrame(frame, place, description);
  // Extends the frame's key so that paints of one frame stay apart: a text fill in Black ends in
  // "/text-fill:Black".
  finding.fItemKey += std::string("/") + PartID(use.fPart) + ":" + use.fColor;
  finding.fDetails.push_back({ZmString("kRuleDetailColor"), ZmString(use.fColor, ZmString::kNoTranslate)});
  finding.fDetails.push_back({ZmString("kRuleDetailAppliedTo"), ZmString(PartName(use.fPart))});
  return finding;
}

namespace {
Plates AllProcess() {
  Plates plates;
  plates.fCyan = plates.fMagenta = plates.fYellow = plates.fBlack = true;
  return plates;
}
// A component missing from the swatch counts as 0, so a short value list adds no plate.
double ValueAt(const doc::Swatch& swatch, std::size_t i) { return i < swatch.values.size() ? swatch.values[i] : 0; }
}  // namespace

// The color model is looked at before the color space: for registration and spot colors the
// swatch's own values play no part.
Plates PlatesOf(const doc::Swatch& swatch, const doc::Document& document) {
  Plates plates;
  if (swatch.IsNone() || swatch.IsWhite()) return plates;
  if (swatch.model == doc::ColorModel::Registration) {
    plates = AllProcess();
    for (const doc::Ink& ink : document.inks)
      if (ink.kind == doc::InkKind::Spot) plates.fSpots.insert(document.PlateOf(ink)->name);
    // An alias onto a process ink adds no plate of its own.
    for (const char* process : doc::kProcessInkNames) plates.fSpots.erase(process);
    return plates;
  }
  if (swatch.model == doc::ColorModel::Spot) {
    const doc::Ink* ink = document.FindInk(swatch.name);
    const doc::Ink* plate = ink ? document.PlateOf(*ink) : nullptr;
    // A spot color with no ink in the document gets a plate under its own name.
    if (!plate) {
      plates.fSpots.insert(swatch.name);
    } else if (plate->kind == doc::InkKind::Process) {
      plates.fCyan = plate->name == doc::kProcessInkNames[0];
      plates.fMagenta = plate->name == doc::kProcessInkNames[1];
      plates.fYellow = plate->name == doc::kProcessInkNames[2];
      plates.fBlack = plate->name == doc::kProcessInkNames[3];
    } else {
      plates.fSpots.insert(plate->name);
    }
    return plates;
  }
  switch (swatch.space) {
    case doc::ColorSpace::CMYK:
      // Any amount above 0 needs the plate: values 0, 100, 0, 50 give magenta and black.
      plates.fCyan = ValueAt(swatch, 0) > 0;
      plates.fMagenta = ValueAt(swatch, 1) > 0;
      plates.fYellow = ValueAt(swatch, 2) > 0;
      plates.fBlack = ValueAt(swatch, 3) > 0;
      break;
    case doc::ColorSpace::Gray: plates.fBlack = ValueAt(swatch, 0) > 0; break;
    case doc::ColorSpace::RGB:
    case doc::ColorSpace::Lab:
    // These spaces are not converted here, so all four process plates are assumed.
    case doc::ColorSpace::HSB: plates = AllProcess(); break;
  }
  return plates;
}

// Judged by color space alone, not by pixels: an indexed image counts as all four plates whatever
// its palette holds, and an unknown space gives none.
Plates PlatesOf(doc::ImageColorSpace space) {
  Plates plates;
  switch (space) {
    case doc::ImageColorSpace::Gray: plates.fBlack = true; break;
    case doc::ImageColorSpace::RGB:
    case doc::ImageColorSpace::CMYK:
    case doc::ImageColorSpace::Indexed:
    case doc::ImageColorSpace::Lab: plates = AllProcess(); break;
    case doc::ImageColorSpace::Unknown: break;
  }
  return plates;
}

// Process plates come first in a fixed order, then the spot names, untranslated. With cyan, black
// and a spot in use, cmyOnly leaves just cyan. No plates give an empty text.
WideString PlateNames(const Plates& plates, bool cmyOnly) {
  std::vector<WideString> names;
  auto add = [&](bool used, const char* key) {
    if (used) names.push_back(ZmString::Translated(WideString(key)));
  };
  add(plates.fCyan, "kRulePlateCyan");
  add(plates.fMagenta, "kRulePlateMagenta");
  add(plates.fYellow, "kRulePlateYellow");
  if (!cmyOnly) {
    add(plates.fBlack, "kRulePlateBlack");
    for (const std::string& spot : plates.fSpots) names.emplace_back(spot);
  }
  WideString text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += WideString(", ");
    text += names[i];
  }
  return text;
}

bool ImageFactsOf(const RuleCheckContext& context, const doc::Link& link, doc::ImageFacts* facts) {
  return context.GetCache().ImageFactsOf(link, facts);
}

RuleFinding ForLinkedFile(const doc::Frame& frame, const doc::FramePlace& place, const char* description) {
  RuleFinding finding = RuleFindings::ForFrame(frame, place, description);
  if (!frame.graphic) return finding;
  const std::string& path = frame.graphic->link.path;
  // The path leads and the frame's key follows, so one file placed in two frames still gives two
  // keys. The name shown becomes the file's: "art/logo.tif" is listed as "logo.tif".
  finding.fItemKey = "link:" + path + "@" + finding.fItemKey;
  finding.fName = ZmString(std::filesystem::path(path).filename().string(), ZmString::kNoTranslate);
  return finding;
}

WideString Number(double value, int32 decimals) {
  std::string text = WideString::FromNumber(value, decimals).GetUTF8String();
  // Zeros are cut only after a decimal point, so "100" stays whole while "2.50" becomes "2.5" and
  // "3.00" becomes "3".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A small negative value can round to "-0.00", which the trimming leaves as "-0".
  if (text == "-0") text = "0";
  return WideString(text);
}

}  // namespace layoria::preflight::RuleSupport
