// The rules' data as the parameter UI and profile files rely on it: the
// keys, their value types and defaults within the ranges the UI allows; the
// category each rule is shown in; and texts for every rule in both locales.
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "RuleTestFixture.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "layoria/core/StringTables.h"
#include "layoria/preflight/NativeRule.h"

namespace preflight_rules_objects_test {
namespace {

// One default value that a rule must offer. A key listed without a range, such as max_scale, is
// checked for name and type only, since fMax stays 0.
struct Key {
  const char* fKey;
  ScriptData::ScriptDataType fType;
  double fMin = 0;  // the UI's range, when fMax is not 0
  double fMax = 0;
};

// What one rule is expected to offer. The keys are compared by position, so their order here is
// part of the expectation. A row that leaves out the last field counts as having its texts in this
// folder's resource file.
struct RuleShape {
  const char* fRule;
  const char* fCategory;
  std::vector<Key> fKeys;
  bool fTextsHere = true;  // its texts are in this folder's resource file
};

constexpr auto B = ScriptData::s_boolean;
constexpr auto I = ScriptData::s_int32;
constexpr auto R = ScriptData::s_real;

// Both tests walk this table, so a rule is covered only once it has a row here. The table is built
// on the first call and shared after that, which keeps the returned reference valid.
const std::vector<RuleShape>& Shapes() {
  static const std::vector<RuleShape> shapes = {
      {"LYPF_MissingModifiedGraphics", "kLinksRuleCategory", {{"missing", B}, {"modified", B}}, false},
      {"LYPF_OPI", "kLinksRuleCategory", {}},
      {"LYPF_Colorspace",
       "kColorRuleCategory",
       {{"no_rgb", B}, {"no_gray", B}, {"no_cmyk", B}, {"no_lab", B}, {"no_spot", B}, {"no_hsb", B}},
       false},
      {"LYPF_WhiteOverprint", "kColorRuleCategory", {}},
      {"LYPF_SpotColorSetup",
       "kColorRuleCategory",
       {{"max_spots_enabled", B}, {"max_spots", I, 0, 32}, {"lab_spots_enabled", B}, {"lab_spots", B}}},
      {"LYPF_CMYPlates", "kColorRuleCategory", {}},
      {"LYPF_TransparencyBlending", "kColorRuleCategory", {{"space", I, 2, 3}}},
      {"LYPF_Overprint", "kColorRuleCategory", {{"ignore_black_overprint", B}}},
      {"LYPF_Registration", "kColorRuleCategory", {}},
      {"LYPF_ImageResolution",
       "kObjectsRuleCategory",
       {{"color_max_enabled", B}, {"color_max_res", I, 1, 9600}, {"color_min_enabled", B}, {"color_min_res", I, 1, 9600},
        {"gray_max_enabled", B}, {"gray_max_res", I, 1, 9600}, {"gray_min_enabled", B}, {"gray_min_res", I, 1, 9600},
        {"bw_max_enabled", B}, {"bw_max_res", I, 1, 9600}, {"bw_min_enabled", B}, {"bw_min_res", I, 1, 9600}},
       false},
      {"LYPF_StrokeRequirements", "kObjectsRuleCategory", {{"min_width", R, 0.001, 100}, {"min_width_trap_safe_only", B}}},
      {"LYPF_TransparencyUsage", "kObjectsRuleCategory", {}},
      {"LYPF_ImageColorManagement",
       "kObjectsRuleCategory",
       {{"no_cmyk_profiles", B}, {"no_image_overrides", B}, {"overrides_exclude_uncal", B}}},
      {"LYPF_InteractiveContent",
       "kObjectsRuleCategory",
       {{"no_Video", B}, {"no_Audio", B}, {"no_AnimatedObject", B}, {"no_MSO", B}, {"no_Button", B}, {"no_FormField", B}}},
      {"LYPF_BleedTrimHazard",
       "kObjectsRuleCategory",
       {{"live_t", R, 0, 432}, {"live_b", R, 0, 432}, {"live_l", R, 0, 432}, {"live_r", R, 0, 432}, {"binding_enabled", B}}},
      {"LYPF_LayerVisibility", "kObjectsRuleCategory", {}},
      {"LYPF_ScaledGraphics", "kObjectsRuleCategory", {{"max_scale", R}, {"check_non_proportional", B}}},
      {"LYPF_HiddenPageItem", "kObjectsRuleCategory", {}},
      {"LYPF_BleedSlug",
       "kDocumentRuleCategory",
       {{"bleed_enabled", B}, {"bleed_comparison_type", I, 1, 3}, {"bleed_t", R, 0, 432}, {"bleed_b", R, 0, 432},
        {"bleed_l", R, 0, 432}, {"bleed_r", R, 0, 432}, {"slug_enabled", B}, {"slug_comparison_type", I, 1, 3},
        {"slug_t", R, 0, 432}, {"slug_b", R, 0, 432}, {"slug_l", R, 0, 432}, {"slug_r", R, 0, 432}}},
  };
  return shapes;
}

class RuleDataTest : public RuleTest {};

// Looks up each row in the registry by its id, then goes through the default data and the expected
// keys in step. For LYPF_TransparencyBlending that means one int32 named space whose default is 2
// or 3.
TEST_F(RuleDataTest, EachRuleHoldsItsKeysInTheirTypesWithDefaultsInRange) {
  InterfacePtr<IPreflightRuleRegistry> registry(Manager()->QueryRuleRegistry());
  for (const RuleShape& shape : Shapes()) {
    SCOPED_TRACE(shape.fRule);
    const WideString id(shape.fRule);
    ASSERT_TRUE(registry->IsRegistered(id));
    EXPECT_EQ(registry->GetRuleCategory(id), WideString(shape.fCategory));
    std::vector<std::pair<WideString, ScriptData>> data;
    registry->GetRuleDefaultData(id, data);
    // A fatal check, because the loop below uses the same index for both lists and would run past
    // fKeys if the registry returned more entries.
    ASSERT_EQ(data.size(), shape.fKeys.size());
    for (std::size_t k = 0; k < data.size(); ++k) {
      const Key& key = shape.fKeys[k];
      EXPECT_EQ(data[k].first, WideString(key.fKey)) << "keys come in the parameter table's order";
      EXPECT_EQ(data[k].second.GetType(), key.fType) << key.fKey;
      if (key.fMax != 0) {
        // Int32 and real values are both read as reals, so one comparison serves them all. Both
        // ends count as inside: max_spots may default to 0 or to 32.
        const double value = data[k].second.GetReal();
        EXPECT_GE(value, key.fMin) << key.fKey;
        EXPECT_LE(value, key.fMax) << key.fKey;
      }
    }
  }
}

// The resource file of these rules, as the host reads it.
nlohmann::json RuleTexts() {
  // Read from the source tree. If the file can't be opened, the parser gets empty input and
  // throws, which fails the test.
  std::ifstream in(std::string(PRELUMEN_SOURCE_DIR) + "/layoria/resources/preflight-rules-objects.json");
  return nlohmann::json::parse(in);
}

// Equal sizes, together with every English key being found in Hebrew, show that the two locales
// hold the same keys.
TEST_F(RuleDataTest, EveryTextIsInBothLocalesWithTheSamePlaceholders) {
  // This is a copy that outlives the temporary document; the two references below point into it.
  // It is const, so both locale keys must exist before they are indexed.
  const nlohmann::json strings = RuleTexts()["strings"];
  const nlohmann::json& english = strings["en_US"];
  const nlohmann::json& hebrew = strings["he_IL"];
  // Without this, an empty table would skip the loop and pass unchecked.
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english.size(), hebrew.size());
  const std::regex placeholder("\\^[1-9]");
  // Collects a set, so a translation may reorder or repeat placeholders: "^2 of ^1" matches "^1 of
  // ^2", but a text lacking ^2 does not.
  auto placeholders = [&](const std::string& text) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  for (const auto& [key, text] : english.items()) {
    SCOPED_TRACE(key);
    // Fatal, because the lines below index the const Hebrew table, which requires the key to be
    // present.
    ASSERT_TRUE(hebrew.contains(key));
    EXPECT_FALSE(hebrew[key].get<std::string>().empty());
    EXPECT_EQ(placeholders(text.get<std::string>()), placeholders(hebrew[key].get<std::string>()));
  }

  // Every rule's name and description is loaded in both locales.
  std::vector<std::string> keys;
  for (const RuleShape& shape : Shapes()) {
    if (!shape.fTextsHere) continue;
    const layoria::preflight::NativeRuleDefinition* rule = layoria::preflight::NativeRuleCatalog::Find(WideString(shape.fRule));
    ASSERT_TRUE(rule) << shape.fRule;
    keys.push_back(rule->fDisplayName);
    keys.push_back(rule->fDescription);
  }
  // The data keys of rules without a parameter table are their own labels.
  for (const char* label : {"ignore_black_overprint", "max_scale", "check_non_proportional"}) keys.push_back(label);
  // These lookups go through the loaded string tables rather than the JSON parsed above. The
  // checks are not fatal, so one run reports every missing key and locale.
  for (const std::string& key : keys)
    for (const char* locale : {"en_US", "he_IL"})
      EXPECT_TRUE(layoria::StringTables::Instance().Lookup(locale, WideString(key))) << key << " in " << locale;
}

}  // namespace
}  // namespace preflight_rules_objects_test
