// The rules inside the engine: the built-in profile's run over a document
// gives categories, rules, criteria and instances with pages and actions;
// and the engine's own font answers come from the machine's fonts.
#include "RuleTestSupport.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/core/DataBase.h"
#include "layoria/preflight/EngineDefaults.h"

namespace preflight_rules_text_test {
namespace {

// Gives the direct children in sibling order. |ids|, when passed, gets their IDs at the same
// positions, which a caller needs to go one level further down. It is appended to and not cleared,
// so pass an empty vector.
std::vector<const PreflightResultRecord*> Children(const IPreflightResults* results, PreflightRecordID id,
                                                    std::vector<PreflightRecordID>* ids = nullptr) {
  std::vector<const PreflightResultRecord*> out;
  for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) {
    out.push_back(results->GetRecord(c));
    if (ids) ids->push_back(c);
  }
  return out;
}

// Sets up three faults for three different rules, then walks the result tree level by level:
// categories, rules, criteria where a rule has them, and instances. Each level's size is asserted
// before it is indexed.
TEST_F(RuleTest, TheBuiltInProfileReportsTextThatWouldPrintWrong) {
  doc::Document model = CleanDocument();
  model.settings.conditionIndicators = doc::ConditionIndicatorMode::ShowAndPrint;
  // The caption goes in before the cross reference, yet its rule is expected last below, so the
  // order of the rules cannot come from the order of the text.
  AddRunTo(model, 2, "<No Title>").captionVariable = doc::CaptionVariable{"Title", false};
  AddRunTo(model, 2, " see ??").crossReference = doc::CrossReference{"Gone", doc::CrossReferenceState::Unresolved};
  layoria::DataBase db(WideString(model.name));
  fEngine->OpenDocument(&db, &model);
  fEngine->RunUntilSettled();
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightProcessManager> processes(manager->QueryProcessManager());
  InterfacePtr<IPreflightProcess> process(
      processes->QueryProcess(kPreflightDocumentProcessBoss, processes->GetDocumentProcessKey(&db)));
  ASSERT_TRUE(process);
  ASSERT_EQ(process->GetProcessingState(), kPreflightResultsComplete);
  InterfacePtr<IPreflightResults> results(process->QueryResults());
  ASSERT_TRUE(results);
  // One error each for the condition indicators, the cross reference and the caption variable.
  // Criteria, rule and category records are not counted.
  EXPECT_EQ(results->CountErrors(results->GetRootRecordID()), 3);

  std::vector<PreflightRecordID> categoryIDs;
  auto categories = Children(results.get(), results->GetRootRecordID(), &categoryIDs);
  ASSERT_EQ(categories.size(), 1u);
  EXPECT_EQ(categories[0]->GetKey(), WideString("kTextRuleCategory"));
  std::vector<PreflightRecordID> ruleIDs;
  auto rules = Children(results.get(), categoryIDs[0], &ruleIDs);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0]->GetKey(), WideString("LYPF_ConditionIndicators")) << "registry order";
  EXPECT_EQ(rules[1]->GetKey(), WideString("LYPF_CrossReferences"));
  EXPECT_EQ(rules[2]->GetKey(), WideString("LYPF_UnresolvedCaptionVariable"));

  // Cross references: a criteria record, then the instance.
  std::vector<PreflightRecordID> criteriaIDs;
  auto criteria = Children(results.get(), ruleIDs[1], &criteriaIDs);
  ASSERT_EQ(criteria.size(), 1u);
  EXPECT_EQ(criteria[0]->GetKind(), kPreflightCriteriaRecord);
  EXPECT_EQ(criteria[0]->GetKey(), WideString("LYPF_CrossReferences/unresolved"));
  auto references = Children(results.get(), criteriaIDs[0]);
  ASSERT_EQ(references.size(), 1u);
  // The key is built up from its path: the rule, the criteria "unresolved", then the item, which
  // is the destination "Gone" in frame 2.
  EXPECT_EQ(references[0]->GetKey(), WideString("LYPF_CrossReferences/unresolved/xref:Gone@frame:2"));

  // This rule has no criteria, so the instance hangs directly under the rule record.
  auto captions = Children(results.get(), ruleIDs[2]);
  ASSERT_EQ(captions.size(), 1u);
  const PreflightResultRecord& caption = *captions[0];
  EXPECT_EQ(caption.GetKind(), kPreflightErrorInstanceRecord);
  EXPECT_EQ(caption.GetName().GetUTF8String(), "Body");
  EXPECT_EQ(caption.GetDescription().GetUTF8String(), "kUnresolvedCaptionVariableProblem");
  // The page text is what a reader sees, "2", while the action's page index below counts from 0
  // and is 1 for the same page.
  EXPECT_EQ(caption.GetPageText(), WideString("2"));
  EXPECT_EQ(caption.GetActionKind(), kPreflightSelectItemAction);
  EXPECT_EQ(caption.GetActionTarget().fFrameID, 2u);
  EXPECT_EQ(caption.GetActionTarget().fPageIndex, 1);
  // The engine holds pointers to the local |db| and |model|, so the document is closed before they
  // go out of scope.
  fEngine->CloseDocument(&db);
}

TEST_F(RuleTest, TheEngineAsksTheMachinesFontsByDefault) {
  // DejaVu Sans (the interface font, always installed) is TrueType and has no
  // CJK ideographs.
  auto details = layoria::preflight::EngineDefaults::FontDetails();
  auto coverage = layoria::preflight::EngineDefaults::GlyphCoverage();
  // Puts the default sources on the engine before any rule runs. |details| is also called directly
  // below, to show what it answers for a known and an unknown family.
  fEngine->SetFontDetailsSource(details);
  fEngine->SetGlyphCoverage(coverage);
  doc::Document document = CleanDocument();
  const doc::ResolvedFont dejaVu = details({"DejaVu Sans", "Book"}, document);
  ASSERT_TRUE(dejaVu.IsAvailable());
  EXPECT_EQ(dejaVu.technology, doc::FontTechnology::TrueType);
  EXPECT_FALSE(details({"No Such Family Anywhere", "Regular"}, document).IsAvailable());

  // Nothing is missing before the ideograph is added, so the one finding afterwards is due to that
  // character alone.
  EXPECT_TRUE(RunRule("LYPF_MissingGlyph", document).empty());
  AddRunTo(document, 2, " \u4E2D");
  const std::vector<RuleFinding> glyphs = RunRule("LYPF_MissingGlyph", document);
  ASSERT_EQ(glyphs.size(), 1u);
  // The second detail names the code point and then shows the character itself.
  EXPECT_EQ(glyphs[0].fDetails[1].fValue.GetUTF8String(), "U+4E2D \u4E2D");
  // TrueType is allowed by default, so the rule reports it only with no_TrueType switched on. The
  // finding shows that the technology read from the installed font reaches the rule.
  EXPECT_EQ(RunRule("LYPF_FontUsage", document, {{"no_TrueType", ScriptData(true)}}).size(), 1u);
}

}  // namespace
}  // namespace preflight_rules_text_test
