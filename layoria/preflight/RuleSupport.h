// What several native rules ask of a document: the paints an item puts down
// (its own fill and stroke and those of its text), the plates a colour prints
// on, the facts of a placed image, and numbers and messages as the details
// of a finding show them.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/core/ZmString.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/ComposedStory.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight::RuleSupport {

enum class PaintPart { Fill, Stroke, TextFill, TextStroke };

struct PaintUse {
  PaintPart fPart = PaintPart::Fill;
  std::string fColor;  // swatch name
  double fTint = 100;
  bool fOverprint = false;
  double fWeight = 0;  // strokes: points
};

// The paints of |frame| that can show: its fill and stroke, then the fills
// and strokes of the runs of its text that were set in |story| (overset and
// deleted text does not print; |holder| is the frame's composed frame; both
// null: no text was set). Each distinct use once, in the order met; "None"
// and zero-weight strokes are left out.
std::vector<PaintUse> PaintsOf(const doc::Frame& frame, const layout::ComposedStory* story,
                               const layout::ComposedFrame* holder);
// The same, with the text as the check composes it, worked out once per check.
const std::vector<PaintUse>& PaintsOf(const RuleCheckContext& context, const doc::Frame& frame);
// "fill", "stroke", "text-fill", "text-stroke": the part in an item key.
const char* PartID(PaintPart part);
// The part as a translation key ("kRulePaintFill" ...).
const char* PartName(PaintPart part);

// A finding for one paint of |frame|: item key "frame:ID/PART:COLOR", with
// the colour and the part it paints as details.
RuleFinding ForPaint(const doc::Frame& frame, const doc::FramePlace& place, const PaintUse& use,
                     const char* description);

// The printing plates a colour puts ink on.
struct Plates {
  bool fCyan = false;
  bool fMagenta = false;
  bool fYellow = false;
  bool fBlack = false;
  std::set<std::string> fSpots;  // spot plates, by the name of the ink they print
  int Count() const { return fCyan + fMagenta + fYellow + fBlack + static_cast<int>(fSpots.size()); }
  bool AnyCMY() const { return fCyan || fMagenta || fYellow; }
};
// The plates of |swatch| at full tint. RGB, Lab and HSB colours are converted
// for print and so may use every process plate, unless they are white; spot
// colours print on their ink's plate (following its alias); "Registration"
// prints on every plate.
Plates PlatesOf(const doc::Swatch& swatch, const doc::Document& document);
// The plates an image in |space| prints on; nothing for an unknown space.
Plates PlatesOf(doc::ImageColorSpace space);
// "Cyan, Magenta" (translated names of the process plates, then the spots).
WideString PlateNames(const Plates& plates, bool cmyOnly);

// The facts of the image a link places: as the engine's image facts
// source tells (the file's own, else those recorded in the link), or without an
// engine those recorded. False when nothing is known. Asked once per link and check.
bool ImageFactsOf(const RuleCheckContext& context, const doc::Link& link, doc::ImageFacts* facts);

// A finding for the file |frame| places: item key "link:PATH@frame:ID",
// named by the file's name.
RuleFinding ForLinkedFile(const doc::Frame& frame, const doc::FramePlace& place, const char* description);

// |value| with at most |decimals| decimals and no trailing zeros: "0.25", "9", "-3.5".
WideString Number(double value, int32 decimals = 3);

// The translation of |key| with its placeholders "^1" ... filled (already
// translated, so that the numbers in it are kept as they are).
template <class... P>
ZmString Message(const char* key, const P&... params) {
  ZmString text(key);
  text.ReplaceStringParameters(WideString(params)...);
  return text;
}

}  // namespace layoria::preflight::RuleSupport
