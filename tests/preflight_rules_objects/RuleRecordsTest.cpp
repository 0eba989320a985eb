// What the rules' records tell: the category, rule and criteria above an
// instance; its name, description and details (the measured value against
// the limit, in the user's language, and how to fix it); its page; and the
// action that selects the item. Also the rules on real image files.
#include "RuleTestFixture.h"

#include "host/core/LocaleSetting.h"
#include "layoria/doc/ImageFileWriter.h"

namespace preflight_rules_objects_test {
namespace {

class RuleRecordsTest : public RuleTest {
protected:
  // Finds a record by its key and, when asked, passes back its id, which the tests need for checks
  // on parents and children. The id is written before the record is fetched, so callers assert on
  // the returned pointer first.
  const PreflightResultRecord* Record(const IPreflightResults* results, const std::string& key,
                                      PreflightRecordID* id = nullptr) {
    const PreflightRecordID found = FindRecord(results, key);
    if (id) *id = found;
    return results->GetRecord(found);
  }
  // Matches the label as an untranslated key and returns the first matching value, translated.
  // When no detail has the label, the text returned names it, so a failed comparison shows what
  // was missing.
  static std::string Detail(const PreflightResultRecord* record, const std::string& label) {
    for (const PreflightDetail& detail : record->GetDetails()) {
      if (detail.fLabel.GetUTF8String() != label) continue;
      // Translated on a copy, since the record's details are const.
      ZmString shown = detail.fValue;
      shown.Translate();
      return shown.GetUTF8String();
    }
    return "(no " + label + ")";
  }
};

// The empty first page puts the stroke on page 2, so the page text "2" and the zero-based index 1
// can be told apart.
const std::string kStrokes = R"("pages": [{"size": [612, 792]}, {"size": [612, 792], "frames": [
    {"id": 41, "type": "shape", "name": "Hairline", "bounds": [100, 100, 300, 300], "stroke": {"weight": 0.1}}]}])";

// Walks down from category to rule to instance, checking each parent by id, and then reads the
// instance's own fields. No parameters are passed, so the limit in the text is the rule's default
// of 0.25 pt.
TEST_F(RuleRecordsTest, AnInstanceNamesItsItemPageValueLimitAndFix) {
  InterfacePtr<IPreflightResults> results(
      Check("LYPF_StrokeRequirements", {}, DocumentFrom(kStrokes, fFolder.Path() / "strokes.lydoc")));
  ASSERT_TRUE(results);
  PreflightRecordID category = 0, rule = 0, instance = 0;
  ASSERT_TRUE(Record(results.get(), "kObjectsRuleCategory", &category));
  EXPECT_EQ(results->GetRecord(category)->GetKind(), kPreflightCategoryRecord);
  const PreflightResultRecord* ruleRecord = Record(results.get(), "LYPF_StrokeRequirements", &rule);
  ASSERT_TRUE(ruleRecord);
  EXPECT_EQ(results->GetParent(rule), category);
  EXPECT_EQ(ruleRecord->GetName(), WideString("kStrokeRequirementsRuleName"));
  const PreflightResultRecord* record = Record(results.get(), "LYPF_StrokeRequirements/frame:41/stroke", &instance);
  ASSERT_TRUE(record);
  EXPECT_EQ(results->GetParent(instance), rule) << "a rule of one criteria has no criteria records";
  EXPECT_EQ(record->GetName(), WideString("Hairline"));
  EXPECT_EQ(record->GetDescription(), WideString("kStrokeRequirementsProblem"));
  EXPECT_EQ(record->GetPageText(), WideString("2"));
  EXPECT_EQ(record->GetActionKind(), kPreflightSelectItemAction);
  EXPECT_EQ(record->GetActionTarget().fFrameID, 41u);
  EXPECT_EQ(record->GetActionTarget().fPageIndex, 1);
  EXPECT_EQ(Detail(record, "kRuleDetailStrokeWeight"), "0.1 pt, less than 0.25 pt");
  EXPECT_EQ(Detail(record, "kRuleDetailColor"), "Black");
  EXPECT_EQ(Detail(record, "kRuleDetailAppliedTo"), "Stroke");
  EXPECT_EQ(Detail(record, "kPreflightDetailRemedy"), "Make the stroke at least as heavy as the minimum weight.");

  // Another minimum is the limit the detail names.
  results = Check("LYPF_StrokeRequirements", {{"min_width", ScriptData(ZmReal{0.35})}},
                  DocumentFrom(kStrokes, fFolder.Path() / "strokes2.lydoc"));
  ASSERT_TRUE(results);
  // The weight of 0.1 pt is below 0.35 pt too, so the same record key turns up and only the limit
  // in the text changes. The record is fetched again because results now holds the second check.
  EXPECT_EQ(Detail(Record(results.get(), "LYPF_StrokeRequirements/frame:41/stroke"), "kRuleDetailStrokeWeight"),
            "0.1 pt, less than 0.35 pt");
}

TEST_F(RuleRecordsTest, DetailsAreInTheLanguageOfTheUserInterface) {
  // Set before the check runs and kept until the test ends, so both the building of the records
  // and their later translation happen in Hebrew.
  LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
  InterfacePtr<IPreflightResults> results(
      Check("LYPF_StrokeRequirements", {}, DocumentFrom(kStrokes, fFolder.Path() / "strokes.lydoc")));
  ASSERT_TRUE(results);
  const PreflightResultRecord* record = Record(results.get(), "LYPF_StrokeRequirements/frame:41/stroke");
  ASSERT_TRUE(record);
  EXPECT_EQ(Detail(record, "kRuleDetailStrokeWeight"), "0.1 נק', פחות מ־0.25 נק'");
  EXPECT_EQ(Detail(record, "kRuleDetailAppliedTo"), "קו מתאר");
  // The record holds the description as a key, as the first test shows, so it has to be translated
  // before it is compared with readable text.
  ZmString description = record->GetDescription();
  description.Translate();
  EXPECT_EQ(description.GetUTF8String(), "הקו דק מהעובי המינימלי.");
}

// Only the outside bleed is short, 4.5 pt against 9 pt, and without facing pages it is reported as
// the right edge. The slug check is switched on by its parameter, and the document sets no slug.
TEST_F(RuleRecordsTest, DocumentSetupProblemsHaveNoPageAndSubChecksHaveCriteria) {
  InterfacePtr<IPreflightResults> results(
      Check("LYPF_BleedSlug", {{"slug_enabled", ScriptData(true)}},
            DocumentFrom(R"("settings": {"facingPages": false, "bleed": {"top": 9, "bottom": 9, "inside": 9, "outside": 4.5}},
                            "pages": [{"size": [612, 792]}])",
                         fFolder.Path() / "setup.lydoc")));
  ASSERT_TRUE(results);
  PreflightRecordID bleed = 0, slug = 0, instance = 0;
  const PreflightResultRecord* criteria = Record(results.get(), "LYPF_BleedSlug/bleed", &bleed);
  ASSERT_TRUE(criteria);
  EXPECT_EQ(criteria->GetKind(), kPreflightCriteriaRecord);
  EXPECT_EQ(criteria->GetName(), WideString("kBleedSlugBleedCriteria"));
  ASSERT_TRUE(Record(results.get(), "LYPF_BleedSlug/slug", &slug));
  EXPECT_EQ(results->GetChildCount(slug), 4) << "no slug at all on four edges";
  const PreflightResultRecord* right = Record(results.get(), "LYPF_BleedSlug/bleed/edge:right", &instance);
  ASSERT_TRUE(right);
  // Here the parent is the criteria record, where a rule of one criteria would have the rule
  // record itself.
  EXPECT_EQ(results->GetParent(instance), bleed);
  EXPECT_EQ(right->GetName(), WideString("kBleedSlugEdgeRight"));
  EXPECT_TRUE(right->GetPageText().empty());
  EXPECT_EQ(right->GetActionKind(), kPreflightNoAction);
  EXPECT_EQ(Detail(right, "kRuleDetailBleed"), "4.5 pt, less than 9 pt");
}

// The page has no frames of its own, so the problem can come only from the master's frame. The
// bounds run left, top, right, bottom: on a page 792 pt high, a bottom at 790 leaves 2 pt, less
// than the 18 pt margin. The left side, at 36 pt, is clear of it.
TEST_F(RuleRecordsTest, AMasterItemIsShownOnItsMasterWithTheDistanceThatFails) {
  InterfacePtr<IPreflightResults> results(Check(
      "LYPF_BleedTrimHazard", {},
      DocumentFrom(R"("masters": [{"name": "A-Master", "frames": [{"id": 20, "type": "shape", "bounds": [36, 770, 200, 790],
                        "fill": {"color": "Black"}}]}],
                      "pages": [{"size": [612, 792], "master": "A-Master"}])",
                   fFolder.Path() / "master.lydoc")));
  ASSERT_TRUE(results);
  const PreflightResultRecord* record = Record(results.get(), "LYPF_BleedTrimHazard/frame:20");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetPageText(), WideString("A-Master"));
  EXPECT_EQ(record->GetActionTarget().fMasterIndex, 0);
  EXPECT_EQ(Detail(record, "kRuleDetailDistanceFromTrim"), "2 pt from the bottom trim edge, inside the 18 pt live area margin");
}

// Images the way users place them: files beside the document, their facts
// read from the files.
TEST_F(RuleRecordsTest, ImageRulesReadTheFactsOfTheFilesThemselves) {
  // The folder sits beside the saved documents because the links use relative paths such as
  // Links/press.jpg.
  const std::filesystem::path links = fFolder.Path() / "Links";
  std::filesystem::create_directories(links);
  doc::ImageSpec cmyk;
  cmyk.colorSpace = doc::ImageColorSpace::CMYK;
  cmyk.iccProfileName = "Press CMYK";
  doc::ImageFileWriter::WriteJpeg(links / "press.jpg", cmyk);
  doc::ImageSpec alpha;
  alpha.alpha = true;
  doc::ImageFileWriter::WritePng(links / "logo.png", alpha);
  // A plain PNG that neither rule should report; it shows that being a placed image is not enough
  // to be listed.
  doc::ImageFileWriter::WritePng(links / "flat.png", doc::ImageSpec());
  // The body gives no colour space, profile or transparency, so a rule can learn these only by
  // reading the image files.
  const std::string body = R"("pages": [{"size": [612, 792], "frames": [
      {"id": 1, "type": "graphic", "bounds": [100, 100, 200, 200], "graphic": {"link": {"path": "Links/press.jpg",
        "placedFileTime": "2024-05-01T10:20:30Z", "placedFileSize": 1}}},
      {"id": 2, "type": "graphic", "bounds": [100, 300, 200, 400], "graphic": {"link": {"path": "Links/logo.png",
        "placedFileTime": "2024-05-01T10:20:30Z", "placedFileSize": 1}}},
      {"id": 3, "type": "graphic", "bounds": [100, 500, 200, 600], "graphic": {"link": {"path": "Links/flat.png",
        "placedFileTime": "2024-05-01T10:20:30Z", "placedFileSize": 1}}}]}])";

  InterfacePtr<IPreflightResults> profiles(
      Check("LYPF_ImageColorManagement", {}, DocumentFrom(body, fFolder.Path() / "images.lydoc")));
  ASSERT_TRUE(profiles);
  // Compares the whole list, so a record for either PNG would fail the test as well. The key joins
  // the link path and the frame id.
  EXPECT_EQ(InstanceKeys(profiles.get()),
            std::vector<std::string>{"LYPF_ImageColorManagement/cmyk-profile/link:Links/press.jpg@frame:1"});
  const PreflightResultRecord* press =
      Record(profiles.get(), "LYPF_ImageColorManagement/cmyk-profile/link:Links/press.jpg@frame:1");
  ASSERT_TRUE(press);
  // The name is the file name alone, while the key keeps the Links folder.
  EXPECT_EQ(press->GetName(), WideString("press.jpg"));
  EXPECT_EQ(Detail(press, "kRuleDetailProfile"), "Press CMYK");

  InterfacePtr<IPreflightResults> transparency(
      Check("LYPF_TransparencyUsage", {}, DocumentFrom(body, fFolder.Path() / "images2.lydoc")));
  ASSERT_TRUE(transparency);
  // Only the PNG written with alpha is listed; the JPEG and the flat PNG in the same document are
  // not.
  EXPECT_EQ(InstanceKeys(transparency.get()), std::vector<std::string>{"LYPF_TransparencyUsage/frame:2"});
}

}  // namespace
}  // namespace preflight_rules_objects_test
