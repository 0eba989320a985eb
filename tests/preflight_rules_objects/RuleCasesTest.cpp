// Each rule on small documents: what it reports on a document that breaks
// it, nothing on one that keeps to it, and how its parameters (and the
// check's options) change what it reports.
#include <algorithm>
#include <cctype>
#include <functional>

#include "RuleTestFixture.h"
#include "host/preflight/IPreflightOptions.h"
#include "layoria/core/StringTables.h"

namespace preflight_rules_objects_test {
namespace {

// Runs single rules on small documents and compares the instances they report with a table. Cases
// builds the table, with the string helpers piecing together the JSON of each document; the
// parameterized test turns a row into a document, checks it with the row's rule, values and
// options, and compares the instance keys regardless of order. The same tree then goes through
// ExpectTextsShow, so each row also tests that its texts can be displayed. Since the JSON is
// joined as plain text, each helper has its own rule about who supplies the commas.
struct RuleCase {
  // Also names the document file and the gtest case, so it has to be unique and made of letters,
  // digits and underscores.
  std::string fName;  // test name
  std::string fRule;
  // Parameters that differ from the rule's defaults; an empty list checks the defaults themselves.
  std::vector<RuleValue> fValues;
  std::string fBody;                    // the document after format and version
  std::vector<std::string> fExpected;   // instance keys after "RULE/"
  CheckOptions fOptions;
};

// gtest finds this by the type's namespace and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.fName; }

// One US letter page holding |frames|.
std::string OnePage(const std::string& frames, const std::string& before = "") {
  // The pages come last, so |before| must be empty or end in a comma. Several sections can be
  // chained in it, as the swatches and inks are further down.
  return before + R"("pages": [{"size": [612, 792], "frames": [)" + frames + "]}]";
}

// Swatches most cases use: a white and a red process colour, a gray, an RGB blue.
const std::string kSwatches = R"("swatches": [
  {"name": "White", "values": [0, 0, 0, 0]}, {"name": "Red", "values": [0, 100, 100, 0]},
  {"name": "Gray", "space": "Gray", "values": [60]}, {"name": "Web Blue", "space": "RGB", "values": [0, 0, 255]}], )";

std::string Shape(int id, const std::string& paint, const std::string& bounds = "[100, 100, 200, 200]") {
  // |paint| goes in as finished members, without a comma at either end, and must not be empty,
  // since a comma already stands in front of it.
  return R"({"id": )" + std::to_string(id) + R"(, "type": "shape", "bounds": )" + bounds + ", " + paint + "}";
}

std::string TextFrame(int id, const std::string& runExtra) {
  // |runExtra| follows the font inside the run, so unlike a shape's paint it has to start with a
  // comma, or be empty.
  return R"({"id": )" + std::to_string(id) +
         R"(, "type": "text", "bounds": [100, 300, 300, 400], "text": {"paragraphs": [{"runs": [
           {"text": "Hello", "font": {"family": "DejaVu Sans"})" + runExtra + "}]}]}}";
}

// A graphic frame placing |path|; |link| and |graphic| add members to the link and the content.
std::string Graphic(int id, const std::string& path, const std::string& link, const std::string& graphic = "",
                    const std::string& frame = "") {
  // The commas differ by place: |link| and |graphic| follow other members and start with one,
  // while |frame| stands before the "graphic" member and ends with one.
  return R"({"id": )" + std::to_string(id) + R"(, "type": "graphic", "bounds": [100, 400, 300, 600], )" + frame +
         R"("graphic": {"link": {"path": ")" + path +
         R"(", "placedFileTime": "2024-05-01T10:20:30Z", "placedFileSize": 1000)" + link + "}" + graphic + "}}";
}

std::string Image(const std::string& space, bool icc = false, bool alpha = false) {
  // Starts with a comma because it is handed to Graphic as the |link| argument: the image's data
  // belong to the link, not to the placed content.
  return R"(, "image": {"pixelWidth": 300, "pixelHeight": 300, "ppi": [300, 300], "colorSpace": ")" + space +
         R"(", "iccProfile": )" + (icc ? "true" : "false") + R"(, "alpha": )" + (alpha ? "true" : "false") + "}";
}

CheckOptions Layers(int32 choice) {
  CheckOptions options;
  // Only the layer choice is changed; the other options keep the defaults of CheckOptions.
  options.fLayerChoice = choice;
  return options;
}

std::vector<RuleCase> Cases() {
  const ScriptData yes(true), no(false);
  std::vector<RuleCase> cases;
  // Leaves out the options for the rows that do not need them. Expected keys are given without the
  // rule ID, which the test puts in front.
  auto add = [&](std::string name, std::string rule, std::vector<RuleValue> values, std::string body,
                 std::vector<std::string> expected, CheckOptions options = CheckOptions()) {
    cases.push_back({std::move(name), std::move(rule), std::move(values), std::move(body), std::move(expected), options});
  };

  // White overprint.
  const std::string whiteOverprint =
      OnePage(Shape(1, R"("fill": {"color": "Paper", "overprint": true})") + "," +
                  TextFrame(2, R"(, "fill": {"color": "White", "overprint": true})") + "," +
                  Shape(3, R"("fill": {"color": "Red", "overprint": true})"),
              kSwatches);
  // Paper and a swatch with all four inks at 0 both count as white. Red overprints too but is not
  // white, so frame 3 stays out.
  add("WhiteOverprintFires", "LYPF_WhiteOverprint", {}, whiteOverprint,
       {"frame:1/fill:Paper", "frame:2/text-fill:White"});
  // Each frame meets one half of the condition: the first is white without overprinting, the other
  // overprints without being white.
  add("WhiteOverprintClean", "LYPF_WhiteOverprint", {},
       OnePage(Shape(1, R"("fill": {"color": "Paper"})") + "," + Shape(3, R"("fill": {"color": "Red", "overprint": true})"),
               kSwatches),
       {});

  // Overprint: black that overprints passes unless asked.
  const std::string overprint =
      OnePage(Shape(1, R"("fill": {"color": "Red", "overprint": true})") + "," +
                  Shape(2, R"("stroke": {"weight": 1, "color": "Black", "overprint": true})") + "," +
                  Shape(3, R"("fill": {"color": "Gray", "overprint": true})"),
              kSwatches);
  // By default the black stroke and the gray fill are both passed over as black, which leaves the
  // red one.
  add("OverprintFires", "LYPF_Overprint", {}, overprint, {"frame:1/fill:Red"});
  add("OverprintOfBlackToo", "LYPF_Overprint", {{"ignore_black_overprint", no}}, overprint,
       {"frame:1/fill:Red", "frame:2/stroke:Black", "frame:3/fill:Gray"});
  // Black is not excused here either, so the row passes only because nothing is set to overprint.
  add("OverprintClean", "LYPF_Overprint", {{"ignore_black_overprint", no}},
       OnePage(Shape(1, R"("fill": {"color": "Red"}, "stroke": {"weight": 1})"), kSwatches), {});

  // Registration.
  add("RegistrationFires", "LYPF_Registration", {},
       OnePage(Shape(1, R"("fill": {"color": "Registration"})") + "," +
               TextFrame(2, R"(, "stroke": {"weight": 0.5, "color": "Registration", "tint": 50})")),
       {"frame:1/fill:Registration", "frame:2/text-stroke:Registration"});
  // A tint of 0 puts down no ink, so the colour's name alone is not enough to be reported.
  add("RegistrationClean", "LYPF_Registration", {},
       OnePage(Shape(1, R"("fill": {"color": "Registration", "tint": 0})") + "," + TextFrame(2, "")), {});

  // Minimum stroke weight.
  const std::string strokes = OnePage(Shape(1, R"("stroke": {"weight": 0.1, "color": "Black"})") + "," +
                                          Shape(2, R"("stroke": {"weight": 0.5, "color": "Black"})") + "," +
                                          Shape(3, R"("stroke": {"weight": 0.1, "color": "Red"})") + "," +
                                          TextFrame(4, R"(, "stroke": {"weight": 0.05, "color": "White"})"),
                                      kSwatches);
  // The default minimum lies above 0.1 and no higher than 0.25, the weight that passes in the
  // clean case below. Frame 2 at 0.5 is therefore fine, and the stroke of text is measured like
  // that of a shape.
  add("StrokeRequirementsFires", "LYPF_StrokeRequirements", {}, strokes,
       {"frame:1/stroke", "frame:3/stroke", "frame:4/text-stroke"});
  // With a minimum of 1, the 0.5 of frame 2 is too thin as well.
  add("StrokeRequirementsHigherMinimum", "LYPF_StrokeRequirements", {{"min_width", ScriptData(ZmReal{1})}}, strokes,
       {"frame:1/stroke", "frame:2/stroke", "frame:3/stroke", "frame:4/text-stroke"});
  // Frame 1 drops out although it is too thin, because black is a single ink. Red is made of two,
  // magenta and yellow, and white text is the other case that stays.
  add("StrokeRequirementsOnlySeveralInksOrWhite", "LYPF_StrokeRequirements", {{"min_width_trap_safe_only", yes}},
       strokes, {"frame:3/stroke", "frame:4/text-stroke"});
  // A weight of 0 is no stroke at all, not one below the minimum.
  add("StrokeRequirementsClean", "LYPF_StrokeRequirements", {},
       OnePage(Shape(1, R"("stroke": {"weight": 0.25})") + "," + Shape(2, R"("stroke": {"weight": 0})")), {});

  // Bleed and slug setup. Without facing pages the inside edge is the left one.
  const std::string bleed = R"("settings": {"facingPages": false, "bleed": {"top": 9, "bottom": 9, "inside": 3, "outside": 9}}, )";
  // Only the inside bleed of 3 is short; the edges with 9 meet the default minimum.
  add("BleedSlugFires", "LYPF_BleedSlug", {}, OnePage("", bleed), {"bleed/edge:left"});
  // The minimum for the left edge is a value of its own. Lowered to 3 it is met exactly, which is
  // enough.
  add("BleedSlugLowerMinimum", "LYPF_BleedSlug", {{"bleed_l", ScriptData(ZmReal{3})}}, OnePage("", bleed), {});
  add("BleedSlugOff", "LYPF_BleedSlug", {{"bleed_enabled", no}}, OnePage("", bleed), {});
  const std::string wide = R"("settings": {"bleed": {"top": 18, "bottom": 18, "inside": 18, "outside": 18}}, )";
  // With the default comparison more bleed than asked for is fine, so 18 passes on all edges.
  add("BleedSlugAtLeast", "LYPF_BleedSlug", {}, OnePage("", wide), {});
  // Comparison 1 wants the exact value, so 18 is wrong on all four edges. The keys say inside and
  // outside here, not left and right, because a document that does not mention facing pages has
  // them.
  add("BleedSlugEqual", "LYPF_BleedSlug", {{"bleed_comparison_type", ScriptData(int32{1})}}, OnePage("", wide),
       {"bleed/edge:top", "bleed/edge:bottom", "bleed/edge:inside", "bleed/edge:outside"});
  // Comparison 2 makes the same value an upper limit, which 18 exceeds.
  add("BleedSlugAtMost", "LYPF_BleedSlug", {{"bleed_comparison_type", ScriptData(int32{2})}}, OnePage("", wide),
       {"bleed/edge:top", "bleed/edge:bottom", "bleed/edge:inside", "bleed/edge:outside"});
  // The slug check is off unless asked for. The bottom slug of 0 passes because its minimum is set
  // to 0, inside and outside pass with 36, and only the 9 at the top falls short; the bleed of 9
  // all round adds nothing.
  add("BleedSlugSlug", "LYPF_BleedSlug", {{"slug_enabled", yes}, {"slug_b", ScriptData(ZmReal{0})}},
       OnePage("", R"("settings": {"bleed": {"top": 9, "bottom": 9, "inside": 9, "outside": 9}, "slug": {"top": 9, "bottom": 0, "inside": 36, "outside": 36}}, )"),
       {"slug/edge:top"});
  // Facing pages: a single right-hand page has the inside on its left; with
  // a left-hand page too, the inside edge is also a right edge.
  const std::string facing = R"("settings": {"bleed": {"top": 9, "bottom": 9, "inside": 0, "outside": 9}}, )";
  add("BleedSlugFacingInside", "LYPF_BleedSlug", {}, OnePage("", facing), {"bleed/edge:inside"});
  // On the single right-hand page the inside is only a left edge, so setting the left minimum to 0
  // is enough to let it pass.
  add("BleedSlugFacingNoInsideBleed", "LYPF_BleedSlug", {{"bleed_l", ScriptData(ZmReal{0})}}, OnePage("", facing), {});
  // The left minimum is 0 again, but the left-hand page has its inside on the right, where the
  // default minimum still applies. The pages are written out because OnePage makes just one.
  add("BleedSlugFacingSpread", "LYPF_BleedSlug", {{"bleed_l", ScriptData(ZmReal{0})}},
       facing + R"("pages": [{"size": [612, 792]}, {"size": [612, 792]}])", {"bleed/edge:inside"});

  // Spot color setup.
  const std::string spots = R"("swatches": [
      {"name": "Gold", "model": "spot", "values": [0, 20, 60, 20]},
      {"name": "Orange", "model": "spot", "values": [0, 60, 100, 0]},
      {"name": "Teal", "model": "spot", "space": "Lab", "values": [50, -40, -10]}], )";
  // Gold, Orange and Teal need three plates, one more than the default maximum allows.
  add("SpotColorSetupTooMany", "LYPF_SpotColorSetup", {}, OnePage("", spots), {"count/spot-plates"});
  add("SpotColorSetupHigherMaximum", "LYPF_SpotColorSetup", {{"max_spots", ScriptData(int32{3})}}, OnePage("", spots),
       {});
  // Orange prints on Gold's plate, so three swatches need two plates, which is just within the
  // default. It is plates that are counted, not swatches.
  add("SpotColorSetupAliasedInkPrintsOnAnotherPlate", "LYPF_SpotColorSetup", {},
       OnePage("", spots + R"("inks": [{"name": "Gold"}, {"name": "Orange", "alias": "Gold"}], )"), {});
  // The count is switched off, since three spot colours would otherwise be reported for their
  // number as well. Lab is the definition wanted by default, so the two CMYK spots are named.
  add("SpotColorSetupLabDefinitions", "LYPF_SpotColorSetup", {{"max_spots_enabled", no}, {"lab_spots_enabled", yes}},
       OnePage("", spots), {"definition/swatch:Gold", "definition/swatch:Orange"});
  // Turning lab_spots off reverses the demand: now the Lab swatch is the odd one out.
  add("SpotColorSetupCMYKDefinitions", "LYPF_SpotColorSetup",
       {{"max_spots_enabled", no}, {"lab_spots_enabled", yes}, {"lab_spots", no}}, OnePage("", spots),
       {"definition/swatch:Teal"});

  // Transparency usage.
  add("TransparencyUsageFires", "LYPF_TransparencyUsage", {},
       OnePage(Shape(1, R"("fill": {"color": "Black"}, "transparency": {"opacity": 50})") + "," +
               Shape(2, R"("fill": {"color": "Black"}, "transparency": {"blendMode": "multiply", "effects": ["dropShadow"]})") +
               "," + Graphic(3, "/nonexistent/alpha.png", Image("RGB", false, true)) + "," +
               Graphic(4, "/nonexistent/opaque.png", Image("RGB"))),
       {"frame:1", "frame:2", "frame:3"});
  // The member is present but 100 is fully opaque, so having a "transparency" entry does not by
  // itself count as using it.
  add("TransparencyUsageClean", "LYPF_TransparencyUsage", {},
       OnePage(Shape(1, R"("fill": {"color": "Black"}, "transparency": {"opacity": 100})")), {});

  // Transparency blending space.
  const std::string rgbBlend = OnePage("", R"("settings": {"transparencyBlendSpace": "RGB"}, )");
  // The rule wants CMYK by default. The setting belongs to the whole document, so there is one
  // instance without a frame.
  add("TransparencyBlendingFires", "LYPF_TransparencyBlending", {}, rgbBlend, {"document"});
  add("TransparencyBlendingRGBWanted", "LYPF_TransparencyBlending", {{"space", ScriptData(int32{2})}}, rgbBlend, {});
  // A document without the setting blends in CMYK, which is wrong once RGB is wanted.
  add("TransparencyBlendingRGBWantedOfCMYK", "LYPF_TransparencyBlending", {{"space", ScriptData(int32{2})}},
       OnePage(""), {"document"});
  add("TransparencyBlendingClean", "LYPF_TransparencyBlending", {}, OnePage(""), {});

  // Image color management.
  const std::string images =
      OnePage(Graphic(1, "/nonexistent/cmyk.jpg", Image("CMYK", true)) + "," +
              Graphic(2, "/nonexistent/rgb.png", Image("RGB", true), R"(, "colorOverride": {"profile": "Coated FOGRA39"})") +
              "," + Graphic(3, "/nonexistent/plain.png", Image("RGB"), R"(, "colorOverride": {"profile": "sRGB"})") + "," +
              Graphic(4, "/nonexistent/press.jpg", Image("CMYK")));
  // Frame 1 is CMYK with an embedded profile and frame 2 overrides one. Frame 3 has an override
  // but no profile of its own, which the default excuses, and frame 4 is CMYK without either. The
  // part after "@" tells apart several placements of one file.
  add("ImageColorManagementFires", "LYPF_ImageColorManagement", {}, images,
       {"cmyk-profile/link:/nonexistent/cmyk.jpg@frame:1", "override/link:/nonexistent/rgb.png@frame:2"});
  // With the excuse for images without a profile switched off, the override on plain.png is
  // reported as well.
  add("ImageColorManagementUncalibratedToo", "LYPF_ImageColorManagement", {{"overrides_exclude_uncal", no}}, images,
       {"cmyk-profile/link:/nonexistent/cmyk.jpg@frame:1", "override/link:/nonexistent/rgb.png@frame:2",
        "override/link:/nonexistent/plain.png@frame:3"});
  add("ImageColorManagementAllowed", "LYPF_ImageColorManagement",
       {{"no_cmyk_profiles", no}, {"no_image_overrides", no}}, images, {});

  // OPI.
  add("OPIFires", "LYPF_OPI", {},
       OnePage(Graphic(1, "/nonexistent/server.eps", R"(, "opi": true)") + "," +
               Graphic(2, "/nonexistent/lowres.tif", R"(, "fpo": true)") + "," + Graphic(3, "/nonexistent/final.tif", "")),
       {"opi/link:/nonexistent/server.eps@frame:1", "fpo/link:/nonexistent/lowres.tif@frame:2"});
  add("OPIClean", "LYPF_OPI", {}, OnePage(Graphic(3, "/nonexistent/final.tif", "")), {});

  // Interactive elements.
  const std::string interactive =
      OnePage(Shape(1, R"("interactive": "button")") + "," + Shape(2, R"("interactive": "video")") + "," +
              Graphic(3, "/nonexistent/movie.mp4", "") + "," + Shape(4, R"("interactive": "formField")") + "," +
              Shape(5, R"("interactive": "animation")") + "," + Shape(6, R"("interactive": "multiStateObject")") +
              "," + Graphic(7, "/nonexistent/jingle.mp3", ""));
  // Frames 3 and 7 have no "interactive" member; they count as video and audio because of the kind
  // of file they place.
  add("InteractiveContentFires", "LYPF_InteractiveContent", {}, interactive,
       {"button/frame:1", "video/frame:2", "video/frame:3", "form-field/frame:4", "animation/frame:5", "mso/frame:6",
       "audio/frame:7"});
  // Allowing video clears both the interactive frame 2 and the placed file in frame 3. What stays
  // are the two kinds whose switches were not touched.
  add("InteractiveContentSomeAllowed", "LYPF_InteractiveContent",
      {{"no_Button", no}, {"no_Video", no}, {"no_AnimatedObject", no}, {"no_Audio", no}}, interactive,
      {"form-field/frame:4", "mso/frame:6"});
  add("InteractiveContentClean", "LYPF_InteractiveContent", {}, OnePage(Shape(1, R"("fill": {"color": "Black"})")), {});

  // Cyan, magenta and yellow plates.
  const std::string plates =
      R"("swatches": [{"name": "Red", "values": [0, 100, 100, 0]}, {"name": "Gray", "space": "Gray", "values": [60]},
                      {"name": "Web Blue", "space": "RGB", "values": [0, 0, 255]},
                      {"name": "Gold", "model": "spot", "values": [0, 20, 60, 20]}], )";
  // Frames 1, 4 and 5 need cyan, magenta or yellow. The gray fill and the gray image need only
  // black, and Gold has a plate of its own.
  const std::string plateFrames = Shape(1, R"("fill": {"color": "Red"})") + "," + Shape(2, R"("fill": {"color": "Gray"})") +
                                  "," + Shape(3, R"("fill": {"color": "Gold"})") + "," +
                                  Shape(4, R"("stroke": {"weight": 1, "color": "Web Blue"})") + "," +
                                  Graphic(5, "/nonexistent/photo.png", Image("RGB")) + "," +
                                  Graphic(6, "/nonexistent/scan.png", Image("Gray"));
  // The RGB stroke and the RGB image are included because they are separated into process inks
  // when printed.
  add("CMYPlatesFires", "LYPF_CMYPlates", {}, OnePage(plateFrames, plates),
       {"frame:1/fill:Red", "frame:4/stroke:Web Blue", "link:/nonexistent/photo.png@frame:5"});
  // Aliased to Process Cyan, the same Gold fill that passes in the row above now prints on a
  // process plate.
  add("CMYPlatesSpotAliasedOntoCyan", "LYPF_CMYPlates", {},
       OnePage(Shape(3, R"("fill": {"color": "Gold"})"), plates + R"("inks": [{"name": "Gold", "alias": "Process Cyan"}], )"),
       {"frame:3/fill:Gold"});
  // Gold's own values contain magenta and yellow, but as a spot colour it does not print with
  // them, so it is clean.
  add("CMYPlatesClean", "LYPF_CMYPlates", {},
       OnePage(Shape(2, R"("fill": {"color": "Gray"}, "stroke": {"weight": 1})") + "," + Shape(3, R"("fill": {"color": "Gold"})") +
               "," + Graphic(6, "/nonexistent/scan.png", Image("Gray")),
               plates),
       {});

  // Bleed and trim hazard, with 9 pt of bleed: 1 is in the live margin, 2
  // bleeds, 3 crosses the trim short of the bleed, 4 prints nothing, 5 is
  // well inside, 6 reaches the margin only when turned.
  const std::string hazard =
      OnePage(Shape(1, R"("fill": {"color": "Black"})", "[10, 100, 200, 200]") + "," +
                  Shape(2, R"("fill": {"color": "Black"})", "[-9, 300, 200, 400]") + "," +
                  Shape(3, R"("fill": {"color": "Black"})", "[-4, 500, 200, 600]") + "," +
                  Shape(4, R"("name": "empty")", "[5, 700, 50, 750]") + "," +
                  Shape(5, R"("fill": {"color": "Black"})", "[300, 300, 400, 400]") + "," +
                  Shape(6, R"("fill": {"color": "Black"}, "rotation": 90)", "[300, 90, 500, 130]"),
              R"("settings": {"facingPages": false, "bleed": {"top": 9, "bottom": 9, "inside": 9, "outside": 9}}, )");
  // The left trim is at 0 and the bleed ends at -9. Frame 3 starts at -4, between the two, while
  // frame 2 reaches -9 exactly and passes. Frame 6 is 200 wide and 40 high around a centre at 110
  // down the page: lying flat it begins at 90, turned it spans 10 to 210 and comes as close to the
  // edge as frame 1.
  add("BleedTrimHazardFires", "LYPF_BleedTrimHazard", {}, hazard, {"frame:1", "frame:3", "frame:6"});
  // Frame 1 is 10 from the left and the turned frame 6 is 10 from the top, so both clear a margin
  // of 5. Frame 3 crosses the trim, which no margin excuses.
  add("BleedTrimHazardNarrowLiveArea", "LYPF_BleedTrimHazard",
       {{"live_l", ScriptData(ZmReal{5})}, {"live_t", ScriptData(ZmReal{5})}}, hazard, {"frame:3"});
  // Facing pages: the second page is a left-hand page with the binding on its right.
  const std::string spread = R"("settings": {"bleed": {"top": 9, "bottom": 9, "inside": 0, "outside": 9}},
      "pages": [{"size": [612, 792]}, {"size": [612, 792], "frames": [
        {"id": 7, "type": "shape", "bounds": [560, 100, 612, 200], "fill": {"color": "Black"}},
        {"id": 8, "type": "shape", "bounds": [500, 300, 700, 400], "fill": {"color": "Black"}}]}])";
  // Frame 7 ends at 612, right at the binding, and frame 8 runs across it to 700. Neither is a
  // hazard by default, because no trim happens at the binding.
  add("BleedTrimHazardBindingLeftAlone", "LYPF_BleedTrimHazard", {}, spread, {});
  // Once the binding is checked too, touching it and crossing it are both reported.
  add("BleedTrimHazardBinding", "LYPF_BleedTrimHazard", {{"binding_enabled", yes}}, spread, {"frame:7", "frame:8"});
  // The page has no frames of its own; the item comes from its master and is reported under the
  // master frame's ID. It ends at 790 on a page 792 high, so it is too close to the bottom edge.
  add("BleedTrimHazardOnAMaster", "LYPF_BleedTrimHazard", {},
       R"("masters": [{"name": "A-Master", "frames": [{"id": 20, "type": "text", "bounds": [36, 770, 200, 790],
           "text": {"paragraphs": [{"runs": [{"text": "7", "font": {"family": "DejaVu Sans"}}]}]}}]}],
         "pages": [{"size": [612, 792], "master": "A-Master"}])",
       {"frame:20"});

  // Layer visibility of placed files.
  add("LayerVisibilityFires", "LYPF_LayerVisibility", {},
       OnePage(Graphic(1, "/nonexistent/art.pdf", R"(, "layerOverrides": true)") + "," + Graphic(2, "/nonexistent/map.pdf", "")),
       {"link:/nonexistent/art.pdf@frame:1"});
  add("LayerVisibilityClean", "LYPF_LayerVisibility", {}, OnePage(Graphic(2, "/nonexistent/map.pdf", "")), {});

  // Scaled graphics: 1 is stretched and enlarged, 2 is a vector file, 3 is
  // halved and then doubled by its frame, 4 is enlarged.
  const std::string scaled =
      OnePage(Graphic(1, "/nonexistent/a.png", "", R"(, "scale": [120, 100])") + "," +
              Graphic(2, "/nonexistent/b.pdf", "", R"(, "scale": [150, 150])") + "," +
              Graphic(3, "/nonexistent/c.png", "", R"(, "scale": [50, 50])", R"("scale": [200, 200], )") + "," +
              Graphic(4, "/nonexistent/d.jpg", "", R"(, "scale": [150, 150])"));
  // Frame 1 breaks two demands and gives two instances, told apart by the first part of the key.
  // The PDF in frame 2 is at 150 as well but may be enlarged without loss, so it is absent.
  add("ScaledGraphicsFires", "LYPF_ScaledGraphics", {}, scaled,
       {"non-proportional/link:/nonexistent/a.png@frame:1", "enlarged/link:/nonexistent/a.png@frame:1",
        "enlarged/link:/nonexistent/d.jpg@frame:4"});
  // A limit of 200 clears both enlargements, but 120 by 100 is still out of proportion: the two
  // checks do not depend on each other.
  add("ScaledGraphicsHigherMaximum", "LYPF_ScaledGraphics", {{"max_scale", ScriptData(ZmReal{200})}}, scaled,
       {"non-proportional/link:/nonexistent/a.png@frame:1"});
  add("ScaledGraphicsProportionsLeftAlone", "LYPF_ScaledGraphics", {{"check_non_proportional", no}}, scaled,
       {"enlarged/link:/nonexistent/a.png@frame:1", "enlarged/link:/nonexistent/d.jpg@frame:4"});
  // The scales of frame and content multiply: 50 % of 200 % is 100 %, so the picture ends up at
  // its own size.
  add("ScaledGraphicsClean", "LYPF_ScaledGraphics", {},
       OnePage(Graphic(3, "/nonexistent/c.png", "", R"(, "scale": [50, 50])", R"("scale": [200, 200], )")), {});

  // Hidden page items, seen on the layers the options let the check see.
  const std::string hidden = R"("layers": [{"name": "Layer 1"}, {"name": "Notes", "printable": false},
                                          {"name": "Off", "visible": false}], )";
  // Frames 1 to 3 differ only in their layer, so the three rows below show what each layer choice
  // lets through. Frame 4 is not hidden and appears in none of them.
  const std::string hiddenFrames =
      Shape(1, R"("hidden": true, "fill": {"color": "Black"})") + "," +
      Shape(2, R"("hidden": true, "layer": "Notes", "fill": {"color": "Black"})") + "," +
      Shape(3, R"("hidden": true, "layer": "Off", "fill": {"color": "Black"})") + "," +
      Shape(4, R"("fill": {"color": "Black"})");
  add("HiddenPageItemFires", "LYPF_HiddenPageItem", {}, OnePage(hiddenFrames, hidden), {"frame:1"});
  // The same document with a wider choice: Notes does not print but is visible, so its hidden
  // frame now joins.
  add("HiddenPageItemOnVisibleLayers", "LYPF_HiddenPageItem", {}, OnePage(hiddenFrames, hidden),
       {"frame:1", "frame:2"}, Layers(IPreflightOptions::kVisibleLayers));
  add("HiddenPageItemOnAllLayers", "LYPF_HiddenPageItem", {}, OnePage(hiddenFrames, hidden),
       {"frame:1", "frame:2", "frame:3"}, Layers(IPreflightOptions::kAllLayers));
  add("HiddenPageItemClean", "LYPF_HiddenPageItem", {}, OnePage(Shape(4, R"("fill": {"color": "Black"})")), {});
  return cases;
}

class RuleCaseTest : public RuleTest, public ::testing::WithParamInterface<RuleCase> {
protected:
  // Every text of the tree is a key the string tables know, or text filled
  // in already (no placeholder left, no key taken for text).
  static void ExpectTextsShow(const IPreflightResults* results) {
    // Takes |where| along so that a failure names the record and the part of it that holds the
    // text.
    auto expectShows = [](const ZmString& text, const std::string& where) {
      // Empty texts have nothing to show, and untranslatable ones, such as names from the
      // document, may hold anything.
      if (text.empty() || !text.IsTranslatable()) return;
      const std::string utf8 = text.GetUTF8String();
      if (text.IsKey()) {
        // Looked up in the fallback locale, so a key missing there fails.
        EXPECT_TRUE(layoria::StringTables::Instance().Lookup(layoria::StringTables::kFallbackLocale, text))
            << where << ": " << utf8;
      } else {
        // A caret marks a place to be filled in, so one left over means an argument was not put
        // in.
        EXPECT_EQ(utf8.find('^'), std::string::npos) << where << ": " << utf8;
        // Catches a key passed off as finished text: "kMissing" fails, while "kerning" passes
        // because its second letter is small. The cast is needed because isupper is undefined for
        // negative values, which the bytes of non-ASCII text can be as plain char.
        EXPECT_FALSE(utf8.size() > 1 && utf8[0] == 'k' && std::isupper(static_cast<unsigned char>(utf8[1])))
            << where << ": " << utf8;
      }
    };
    // A std::function rather than auto, since the lambda has to call itself by name; it captures
    // walk by reference for that.
    std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID id) {
      const PreflightResultRecord* record = results->GetRecord(id);
      const std::string key = record->GetKey().GetUTF8String();
      // The root's name and description are left out, but its details are still checked below.
      if (record->GetKind() != kPreflightRootRecord) {
        expectShows(record->GetName(), key + " name");
        expectShows(record->GetDescription(), key + " description");
      }
      for (const PreflightDetail& detail : record->GetDetails()) {
        expectShows(detail.fLabel, key + " detail label");
        expectShows(detail.fValue, key + " detail " + detail.fLabel.GetUTF8String());
      }
      for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c);
    };
    walk(results->GetRootRecordID());
  }
};

TEST_P(RuleCaseTest, ReportsWhatBreaksTheRule) {
  const RuleCase& c = GetParam();
  doc::Document document = DocumentFrom(c.fBody, fFolder.Path() / (c.fName + ".lydoc"));
  InterfacePtr<IPreflightResults> results(Check(c.fRule, c.fValues, std::move(document), c.fOptions));
  // Stops here on a null tree, because the helpers below read from it without asking.
  ASSERT_TRUE(results);
  std::vector<std::string> expected;
  for (const std::string& key : c.fExpected) expected.push_back(c.fRule + "/" + key);
  std::vector<std::string> found = InstanceKeys(results.get());
  // Sorting both sides leaves the order of reports open, while comparing vectors instead of sets
  // still catches an instance reported twice.
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
  // The comparison above does not end the test when it fails, so the texts are checked either way.
  ExpectTextsShow(results.get());
}

// The rows' own names replace gtest's running numbers, so a case can be picked by name and keeps
// it when rows are added before it.
INSTANTIATE_TEST_SUITE_P(Rules, RuleCaseTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.fName; });

}  // namespace
}  // namespace preflight_rules_objects_test
