// The rule registry: rules and categories in registry order, rule info by
// ID, and rules made in a database as bosses of their own classes.
#include "PreflightTestFixture.h"

#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/core/ObjectModel.h"

namespace preflight_engine_test {
namespace {

// Asks the rule registry for its categories, rule IDs and rule info, then has it make rules in a
// database and reads them back through their interfaces. The first test sets the order of
// categories against the order of rules, which differ. The second follows a rule from its ID to a
// class, an object in the database and its data, and ends by comparing the rule lists of a profile
// and its copy.
class RuleRegistryTest : public PreflightEngineTest {
protected:
  InterfacePtr<IPreflightRuleRegistry> Registry() const {
    return InterfacePtr<IPreflightRuleRegistry>(Manager()->QueryRuleRegistry());
  }
};

// Compares the strings by their stored keys, such as "kTextRuleCategory", so the result does not
// hang on a translation.
std::vector<std::string> Texts(const std::vector<ZmString>& strings) {
  std::vector<std::string> out;
  for (const ZmString& s : strings) out.push_back(s.GetUTF8String());
  return out;
}

TEST_F(RuleRegistryTest, CategoriesComeInDisplayOrderAndHoldTheirRules) {
  std::vector<ZmString> categories;
  Registry()->GetCategories(categories);
  EXPECT_EQ(Texts(categories), (std::vector<std::string>{"kLinksRuleCategory", "kColorRuleCategory",
                                                          "kObjectsRuleCategory", "kTextRuleCategory",
                                                          "kDocumentRuleCategory"}));
  std::vector<PreflightRuleID> text;
  Registry()->GetCategoryRuleIDs(ZmString("kTextRuleCategory"), text);
  // The text rules, in registry order, and only they.
  ASSERT_GE(text.size(), 2u);
  // Just the first two places are fixed; the loop below holds any further rules to the category
  // alone, so text rules can be added behind these without touching the test.
  EXPECT_EQ(text[0], WideString("LYPF_MissingFonts"));
  EXPECT_EQ(text[1], WideString("LYPF_OversetText"));
  for (const PreflightRuleID& id : text) {
    InterfacePtr<IPreflightRuleInfo> info(Registry()->QueryRuleInfo(id));
    ASSERT_TRUE(info) << id.GetUTF8String();
    EXPECT_EQ(info->GetCategory().GetUTF8String(), "kTextRuleCategory") << id.GetUTF8String();
  }
  std::vector<PreflightRuleID> none;
  Registry()->GetCategoryRuleIDs(ZmString("kNoSuchCategory"), none);
  EXPECT_TRUE(none.empty());

  std::vector<PreflightRuleID> all;
  Registry()->GetRuleIDs(all);
  EXPECT_EQ(static_cast<int32>(all.size()), Registry()->GetRuleCount());
  // The first rule of all belongs to the fourth category, so the order of categories cannot be
  // read off the order of rules.
  EXPECT_EQ(all.front(), WideString("LYPF_MissingFonts")) << "registry order is class ID order";
}

TEST_F(RuleRegistryTest, RuleInfoAndRulesMadeInADatabase) {
  InterfacePtr<IPreflightRuleRegistry> registry(Registry());
  EXPECT_EQ(registry->GetRuleDisplayName(WideString("LYPF_OversetText")), WideString("kOversetTextRuleName"));
  EXPECT_EQ(registry->GetRuleCategory(WideString("LYPF_OversetText")), WideString("kTextRuleCategory"));
  EXPECT_EQ(registry->GetRuleClass(WideString("LYPF_OversetText")), kOversetTextRuleBoss);
  // An unknown ID is an ordinary question with an empty answer in each form: false, a null pointer
  // or the invalid class.
  EXPECT_FALSE(registry->IsRegistered(WideString("LYPF_Nothing")));
  EXPECT_EQ(registry->QueryRuleInfo(WideString("LYPF_Nothing")), nullptr);
  EXPECT_EQ(registry->GetRuleClass(WideString("LYPF_Nothing")), kInvalidClass);

  // Declared before the pointers to objects inside it, so it is destroyed after them when the test
  // ends.
  layoria::DataBase db(WideString("dialog"));
  const UID uid = registry->CreateRule(WideString("LYPF_MissingModifiedGraphics"), &db, kPreflightRuleOn);
  ASSERT_NE(uid, kInvalidUID);
  // The object gets the rule's own class, not the general rule class, which it only derives from.
  EXPECT_EQ(db.GetClass(uid), kMissingModifiedGraphicsRuleBoss);
  EXPECT_TRUE(layoria::ObjectModel::Current()->IsClassDerivedFrom(db.GetClass(uid), kPreflightRuleBoss));
  // The cast is unchecked, so the interface ID asked for has to match the type it is cast to.
  InterfacePtr<IPreflightRuleInfo> rule(static_cast<IPreflightRuleInfo*>(db.Instantiate(uid, IID_IPREFLIGHTRULEINFO)));
  ASSERT_TRUE(rule);
  EXPECT_TRUE(rule->IsOn());
  EXPECT_EQ(rule->GetDisplayName(), WideString("kMissingModifiedGraphicsRuleName"));
  rule->SetRuleState(7);
  EXPECT_EQ(rule->GetRuleState(), kPreflightRuleOff) << "a state that is neither is off";
  InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
  std::vector<WideString> keys;
  data->GetDataKeys(keys);
  EXPECT_EQ(keys, (std::vector<WideString>{WideString("missing"), WideString("modified")}));
  EXPECT_EQ(data->GetDataType(WideString("missing")), ScriptData::s_boolean);
  EXPECT_EQ(registry->CreateRule(WideString("LYPF_Nothing"), &db), kInvalidUID);
  // The rule ID is a known one here, so the missing database alone makes the call fail; in the
  // line above it is the unknown ID.
  EXPECT_EQ(registry->CreateRule(WideString("LYPF_OversetText"), nullptr), kInvalidUID);

  // Rule lists compare rules by ID, state and data.
  InterfacePtr<IPreflightProfile> a(AppProfile(kDefaultProfileNameKey));
  // The copy's UID comes back through a pointer; the lambda wraps that so copy itself can be
  // const.
  const UID copy = [&] {
    UID made = kInvalidUID;
    EXPECT_EQ(PreflightCmdUtils::CopyProfileToDataBase(a.get(), &db, &made), kSuccess);
    return made;
  }();
  InterfacePtr<IPreflightProfile> b(static_cast<IPreflightProfile*>(db.Instantiate(copy, IID_IPREFLIGHTPROFILE)));
  InterfacePtr<IPreflightRuleList> ra(a->QueryRuleList()), rb(b->QueryRuleList());
  // The lists are equal although their rules live in different databases, so neither database nor
  // UID takes part in the comparison.
  EXPECT_TRUE(ra->IsEqual(rb.get()));
  InterfacePtr<IPreflightRuleInfo> changed(rb->QueryRule(WideString("LYPF_MissingModifiedGraphics")));
  // The change is made through a rule queried from the list, and the same rb then compares as
  // different. The query therefore gives access to the list's own rule, not to a detached copy.
  InterfacePtr<IPreflightRuleData>(changed->QueryRuleData())->SetData(WideString("modified"), ScriptData(false));
  EXPECT_FALSE(ra->IsEqual(rb.get()));
  EXPECT_TRUE(InterfacePtr<IPreflightRuleList>(b->QueryRuleList())->GetRuleDataBase() == &db);
}

}  // namespace
}  // namespace preflight_engine_test
