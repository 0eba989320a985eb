/*
 * Turns a Document in memory into the ordered JSON tree of its file. Write walks the document from
 * top to bottom, and small helpers each return one subtree, from frames through text and graphics
 * down to runs, fills and strokes, which their caller hangs into its own. The tree keeps members
 * in insertion order, so the order of the statements is the order in the file. Many members are
 * skipped when they hold a default, so a reader has to supply the very same default. The document
 * is only read, and no state is kept between calls.
 */
#include "layoria/doc/DocumentJsonWriter.h"

#include "layoria/doc/DocumentJsonReader.h"
#include "layoria/doc/PrintSettingsJson.h"
#include "layoria/doc/model/ModelNames.h"

namespace layoria::doc {
namespace {
using Json = nlohmann::ordered_json;

// Puts an enum into the file as NameOf's text and not as its number, so a changed name there
// changes the file format.
template <class E>
std::string Name(E value) {
  return std::string(NameOf(value));
}

// Used for bleed and slug, with all four sides written even when they are zero. The insets of a
// text frame have left and right instead and are written in WriteText.
Json Insets(const EdgeInsets& e) {
  return Json{{"top", e.top}, {"bottom", e.bottom}, {"inside", e.inside}, {"outside", e.outside}};
}

// The color is written even for a default fill; a tint of 100 is implied when missing. A fill with
// tint 40 gives color and "tint": 40.
Json WriteFill(const Fill& f) {
  Json j{{"color", f.color}};
  if (f.tint != 100) j["tint"] = f.tint;
  if (f.overprint) j["overprint"] = true;
  return j;
}

Json WriteStroke(const Stroke& s) {
  Json j{{"weight", s.weight}, {"color", s.color}};
  if (s.tint != 100) j["tint"] = s.tint;
  if (s.type != StrokeType::Solid) j["type"] = Name(s.type);
  if (s.overprint) j["overprint"] = true;
  return j;
}

Json WriteFont(const FontRef& f) { return Json{{"family", f.family}, {"style", f.style}}; }

Json WriteRun(const TextRun& r) {
  Json j{{"text", r.text}, {"font", WriteFont(r.font)}, {"size", r.size}};
  if (r.horizontalScale != 100) j["horizontalScale"] = r.horizontalScale;
  if (r.verticalScale != 100) j["verticalScale"] = r.verticalScale;
  if (r.tracking != 0) j["tracking"] = r.tracking;
  // Compared with a default-constructed Fill, so changing the initial values of Fill in the model
  // also changes what a missing "fill" stands for.
  if (r.fill != Fill{}) j["fill"] = WriteFill(r.fill);
  if (r.stroke) j["stroke"] = WriteStroke(*r.stroke);
  if (!r.language.empty()) j["language"] = r.language;
  // The flags become a list of the names that are set, in this fixed order: font and color set
  // gives ["font", "color"]. With no flag set the member is missing, not an empty list.
  if (r.overrides.Any()) {
    Json o = Json::array();
    if (r.overrides.font) o.push_back("font");
    if (r.overrides.kerningTracking) o.push_back("kerningTracking");
    if (r.overrides.language) o.push_back("language");
    if (r.overrides.color) o.push_back("color");
    j["overrides"] = o;
  }
  if (!r.conditions.empty()) j["conditions"] = r.conditions;
  if (r.change != TrackedChange::None) j["change"] = Name(r.change);
  if (r.overset) j["overset"] = true;
  if (r.crossReference)
    j["crossReference"] = Json{{"target", r.crossReference->target}, {"state", Name(r.crossReference->state)}};
  if (r.captionVariable)
    j["captionVariable"] = Json{{"name", r.captionVariable->name}, {"resolved", r.captionVariable->resolved}};
  if (r.mathPlaceholder) j["mathPlaceholder"] = Json{{"expression", r.mathPlaceholder->expression}};
  if (r.hyperlink) j["hyperlink"] = Json{{"url", r.hyperlink->url}};
  return j;
}

Json WriteText(const TextContent& t) {
  Json j = Json::object();
  // The literals 1 and 12 are what a missing "columns" or "gutter" stands for. Changing one here
  // alone would alter the meaning of files already written.
  if (t.columns != 1) j["columns"] = t.columns;
  if (t.gutter != 12) j["gutter"] = t.gutter;
  if (t.threadNext) j["threadNext"] = *t.threadNext;
  if (t.insets.Any())
    j["insets"] = Json{{"top", t.insets.top}, {"left", t.insets.left}, {"bottom", t.insets.bottom}, {"right", t.insets.right}};
  // Starts as an array and not as a default Json, which would be null: a frame without paragraphs
  // then writes [] here.
  Json paragraphs = Json::array();
  for (const Paragraph& p : t.paragraphs) {
    Json pj = Json::object();
    if (p.style != Paragraph{}.style) pj["style"] = p.style;
    // Mode and count are written together as soon as one of them differs from the default.
    if (p.spanColumns != SpanColumns{})
      pj["spanColumns"] = Json{{"mode", Name(p.spanColumns.mode)}, {"count", p.spanColumns.count}};
    // TextNeedsVersion2 tests the members from here to the direction, and the insets above, for
    // the same defaults. A new paragraph member that version 1 lacks has to be added there too, or
    // the file would carry the wrong version number.
    if (p.leading) pj["leading"] = *p.leading;
    if (p.firstLineIndent != 0) pj["firstLineIndent"] = p.firstLineIndent;
    if (p.leftIndent != 0) pj["leftIndent"] = p.leftIndent;
    if (p.rightIndent != 0) pj["rightIndent"] = p.rightIndent;
    if (p.spaceBefore != 0) pj["spaceBefore"] = p.spaceBefore;
    if (p.spaceAfter != 0) pj["spaceAfter"] = p.spaceAfter;
    if (p.alignment != ParagraphAlignment::Left) pj["alignment"] = Name(p.alignment);
    if (p.direction != ParagraphDirection::LeftToRight) pj["direction"] = Name(p.direction);
    Json runs = Json::array();
    for (const TextRun& r : p.runs) runs.push_back(WriteRun(r));
    pj["runs"] = runs;
    paragraphs.push_back(pj);
  }
  j["paragraphs"] = paragraphs;
  return j;
}

Json WriteImage(const ImageFacts& f) {
  // The resolution is one array, horizontal first, as the braces with two numbers become a JSON
  // array.
  Json j{{"pixelWidth", f.pixelWidth}, {"pixelHeight", f.pixelHeight}, {"ppi", {f.ppiX, f.ppiY}},
         {"colorSpace", Name(f.colorSpace)}, {"bitsPerComponent", f.bitsPerComponent}};
  if (f.hasAlpha) j["alpha"] = true;
  if (f.hasIccProfile) j["iccProfile"] = true;
  if (!f.iccProfileName.empty()) j["iccProfileName"] = f.iccProfileName;
  return j;
}

Json WriteGraphic(const GraphicContent& g) {
  const Link& l = g.link;
  Json link{{"path", l.path}, {"format", Name(l.format)}};
  if (l.embedded) link["embedded"] = true;
  // Time and size of the placed file are written for embedded links as well.
  link["placedFileTime"] = l.placedFileTime.ToIso();
  link["placedFileSize"] = l.placedFileSize;
  if (l.recordedImage) link["image"] = WriteImage(*l.recordedImage);
  if (l.layerOverrides) link["layerOverrides"] = true;
  if (l.fpo) link["fpo"] = true;
  if (l.opi) link["opi"] = true;
  if (!l.fonts.empty()) {
    Json fonts = Json::array();
    for (const EmbeddedFont& f : l.fonts) {
      Json fj = WriteFont(f.font);
      // A font counts as complete unless the file says otherwise, so just the incomplete ones get
      // the member.
      if (!f.complete) fj["complete"] = false;
      fonts.push_back(fj);
    }
    link["fonts"] = fonts;
  }
  Json j{{"link", link}};
  // One differing axis writes both: 50 by 100 gives [50, 100].
  if (g.scaleX != 100 || g.scaleY != 100) j["scale"] = {g.scaleX, g.scaleY};
  if (g.colorOverride)
    j["colorOverride"] = Json{{"profile", g.colorOverride->profile}, {"renderingIntent", g.colorOverride->renderingIntent}};
  return j;
}

Json WriteFrame(const Frame& f) {
  Json j{{"id", f.id}, {"type", Name(f.kind)}};
  if (!f.name.empty()) j["name"] = f.name;
  j["layer"] = f.layer;
  // The order is left, top, right, bottom, which differs from the top, left, bottom, right of the
  // text insets.
  j["bounds"] = {f.bounds.left, f.bounds.top, f.bounds.right, f.bounds.bottom};
  if (f.rotation != 0) j["rotation"] = f.rotation;
  if (f.scaleX != 100 || f.scaleY != 100) j["scale"] = {f.scaleX, f.scaleY};
  if (f.hidden) j["hidden"] = true;
  if (f.nonprinting) j["nonprinting"] = true;
  // Here the fill is optional, and a present one is written even if it equals the default Fill;
  // "no fill" and "default fill" stay distinct, unlike in a run.
  if (f.fill) j["fill"] = WriteFill(*f.fill);
  if (f.stroke) j["stroke"] = WriteStroke(*f.stroke);
  // Opacity and blend mode are written as a pair once any part differs from the default, so a
  // frame with nothing but an effect still names both.
  if (f.transparency != Transparency{}) {
    Json t{{"opacity", f.transparency.opacity}, {"blendMode", Name(f.transparency.blendMode)}};
    if (!f.transparency.effects.empty()) {
      Json effects = Json::array();
      for (Effect e : f.transparency.effects) effects.push_back(Name(e));
      t["effects"] = effects;
    }
    j["transparency"] = t;
  }
  if (f.interactive != InteractiveKind::None) j["interactive"] = Name(f.interactive);
  if (f.hyperlink) j["hyperlink"] = Json{{"url", f.hyperlink->url}};
  // Text and graphic are written by their presence, without a look at the frame's kind.
  if (f.text) j["text"] = WriteText(*f.text);
  if (f.graphic) j["graphic"] = WriteGraphic(*f.graphic);
  return j;
}

Json WriteFrames(const std::vector<Frame>& frames) {
  Json out = Json::array();
  for (const Frame& f : frames) out.push_back(WriteFrame(f));
  return out;
}
}  // namespace

namespace {
// Whether a text frame sets its text with something that version 1 cannot
// hold: insets or paragraph formatting.
bool TextNeedsVersion2(const Document& doc) {
  bool needs = false;
  // The callback has no way to stop the walk, so once the answer is known the remaining frames
  // return at once.
  doc.ForEachFrame([&](const Frame& f, const FramePlace&) {
    if (needs || !f.text) return;
    if (f.text->insets.Any()) needs = true;
    for (const Paragraph& p : f.text->paragraphs)
      if (p.leading || p.firstLineIndent != 0 || p.leftIndent != 0 || p.rightIndent != 0 || p.spaceBefore != 0 ||
          p.spaceAfter != 0 || p.alignment != ParagraphAlignment::Left || p.direction != ParagraphDirection::LeftToRight)
        needs = true;
  });
  return needs;
}

// Whether |doc| holds something only version 2 can: a rule of an embedded
// profile with a severity, or text formatting that version 1 lacks.
bool NeedsVersion2(const Document& doc) {
  if (TextNeedsVersion2(doc)) return true;
  // The profiles are kept as plain JSON, so the shape is tested at each level before going deeper.
  // Reading a missing key of a const object with [] is undefined in this library, hence the
  // contains call first.
  if (!doc.preflightProfiles.is_array()) return false;
  for (const auto& profile : doc.preflightProfiles) {
    if (!profile.is_object() || !profile.contains("rules") || !profile["rules"].is_array()) continue;
    // The presence of the member decides, whatever its value.
    for (const auto& rule : profile["rules"])
      if (rule.is_object() && rule.contains("severity")) return true;
  }
  return false;
}
}  // namespace

nlohmann::ordered_json DocumentJsonWriter::Write(const Document& doc) {
  // The lowest version that can hold the content is chosen: a document with one indented paragraph
  // gets 2, a document with none of the newer features gets 1.
  Json root{{"format", kDocumentFormatName}, {"version", NeedsVersion2(doc) ? kDocumentFormatVersion : 1}};
  const DocumentSettings& s = doc.settings;
  // The settings are written in full, defaults included.
  root["settings"] = Json{
      {"bleed", Insets(s.bleed)},
      {"slug", Insets(s.slug)},
      {"facingPages", s.facingPages},
      {"transparencyBlendSpace", Name(s.transparencyBlendSpace)},
      {"language", s.language},
      {"colorManagement",
       {{"enabled", s.colorManagement.enabled},
        {"rgbProfile", s.colorManagement.rgbProfile},
        {"cmykProfile", s.colorManagement.cmykProfile}}},
      {"conditionIndicators", Name(s.conditionIndicators)},
  };

  Json sections = Json::array();
  for (const Section& sec : doc.sections) {
    Json j{{"firstPage", sec.firstPage}};
    if (sec.startNumber) j["startNumber"] = *sec.startNumber;
    j["style"] = Name(sec.style);
    if (!sec.prefix.empty()) j["prefix"] = sec.prefix;
    sections.push_back(j);
  }
  root["sections"] = sections;

  Json spreads = Json::array();
  // A visible spread writes {} so that the array keeps one entry per spread, in order.
  // Json::object() is needed for that, as a default Json would give null.
  for (const Spread& sp : doc.spreads) spreads.push_back(sp.hidden ? Json{{"hidden", true}} : Json::object());
  root["spreads"] = spreads;

  Json layers = Json::array();
  for (const Layer& l : doc.layers) {
    Json j{{"name", l.name}, {"visible", l.visible}, {"printable", l.printable}};
    if (l.locked) j["locked"] = true;
    layers.push_back(j);
  }
  root["layers"] = layers;

  Json swatches = Json::array();
  // Built-in swatches are left out, so a reader has to add them by other means.
  for (const Swatch& sw : doc.swatches)
    if (!sw.builtIn)
      swatches.push_back(Json{{"name", sw.name}, {"model", Name(sw.model)}, {"space", Name(sw.space)}, {"values", sw.values}});
  root["swatches"] = swatches;

  Json inks = Json::array();
  for (const Ink& ink : doc.inks) {
    Json j{{"name", ink.name}, {"kind", Name(ink.kind)}};
    if (!ink.alias.empty()) j["alias"] = ink.alias;
    j["angle"] = ink.angle;
    j["frequency"] = ink.frequency;
    inks.push_back(j);
  }
  root["inks"] = inks;

  // Conditions, dictionaries and plugins vanish when empty, while sections, spreads, layers,
  // swatches, inks, masters and pages are written even as [].
  if (!doc.conditions.empty()) {
    Json conditions = Json::array();
    for (const Condition& c : doc.conditions)
      conditions.push_back(Json{{"name", c.name}, {"visible", c.visible}, {"indicator", Name(c.indicator)}});
    root["conditions"] = conditions;
  }

  Json masters = Json::array();
  for (const MasterPage& m : doc.masters) masters.push_back(Json{{"name", m.name}, {"frames", WriteFrames(m.frames)}});
  root["masters"] = masters;

  Json pages = Json::array();
  for (const Page& p : doc.pages) {
    Json j{{"size", {p.size.width, p.size.height}}};
    if (!p.master.empty()) j["master"] = p.master;
    j["spread"] = p.spread;
    j["frames"] = WriteFrames(p.frames);
    pages.push_back(j);
  }
  root["pages"] = pages;

  if (!doc.dictionaries.empty()) {
    Json dictionaries = Json::array();
    for (const UserDictionary& d : doc.dictionaries) {
      Json j{{"language", d.language}};
      // A dictionary with a file writes just the path; words it holds in memory do not go into the
      // JSON.
      if (d.file) j["file"] = *d.file;
      else j["words"] = d.words;
      dictionaries.push_back(j);
    }
    root["dictionaries"] = dictionaries;
  }

  if (!doc.plugins.empty()) {
    Json plugins = Json::array();
    for (const PluginData& p : doc.plugins) plugins.push_back(Json{{"id", p.id}, {"name", p.name}});
    root["plugins"] = plugins;
  }

  if (!doc.print.values.empty()) root["print"] = PrintSettingsJson::Write(doc.print);

  // Dumping and parsing again rebuilds the stored JSON as the ordered type of the root. The dump
  // throws if a string in it is not valid UTF-8.
  root["preflight"] = Json{{"profiles", Json::parse(doc.preflightProfiles.dump())},
                           {"options", Json::parse(doc.preflightOptions.dump())}};
  return root;
}

}  // namespace layoria::doc
