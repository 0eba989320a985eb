// Results trees: the shape the engine builds (categories, rules, criteria,
// instances in registry order), the tree operations, record keys that stay
// the same from one run to the next, and record actions.
#include "PreflightTestFixture.h"

#include <algorithm>
#include <set>

#include "host/preflight/PreflightCmdUtils.h"

namespace preflight_engine_test {
namespace {

// Checks results trees of two sorts: trees the engine makes from a document with known problems,
// and one small tree put together by hand. The document tests open a document, let Run bring the
// engine to rest and hand back the tree, then step down through categories, rules and criteria
// with Child, each step passing the ID it found to the next. A document edited in place is
// announced with DocumentChanged before the next Run. The test that compares runs goes by record
// keys, not by record IDs.
class ResultsTreeTest : public PreflightEngineTest {
protected:
  // Settling comes before fetching, so the tree handed back reflects the edits or options a test
  // has just applied.
  InterfacePtr<IPreflightResults> Run(OpenDocument& document) {
    Engine().RunUntilSettled();
    return ResultsOf(document);
  }
};

// Finds the child by walking the siblings, not by GetNthChild, so these tests rest only on
// GetFirstChild and GetNextSibling. The ID goes out through the optional pointer because a record
// alone does not say where it sits, and the next step down needs that ID as its parent.
const PreflightResultRecord* Child(const IPreflightResults* results, PreflightRecordID parent, int32 n,
                                   PreflightRecordID* id = nullptr) {
  PreflightRecordID c = results->GetFirstChild(parent);
  // Record 0 means "no record" and ends the walk early. With two children and n = 5, the second
  // step already gives 0, the ID handed out is 0 and the returned record is null.
  for (int32 i = 0; i < n && c != 0; ++i) c = results->GetNextSibling(c);
  if (id) *id = c;
  return results->GetRecord(c);
}

TEST_F(ResultsTreeTest, TheTreeHoldsCategoriesRulesCriteriaAndInstancesInRegistryOrder) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightResults> results(Run(document));
  ASSERT_TRUE(results);
  const PreflightRecordID root = results->GetRootRecordID();
  EXPECT_EQ(results->GetRecord(root)->GetKind(), kPreflightRootRecord);
  // Only categories with something to report get a record: the registry knows five, but this
  // document has problems in two of them.
  ASSERT_EQ(results->GetChildCount(root), 2);

  PreflightRecordID links = 0, text = 0;
  // The lookups fill in links and text as they go, so both must run before the checks below that
  // use the IDs.
  EXPECT_EQ(Child(results.get(), root, 0, &links)->GetName(), WideString("kLinksRuleCategory"));
  EXPECT_EQ(Child(results.get(), root, 1, &text)->GetName(), WideString("kTextRuleCategory"));
  EXPECT_EQ(results->GetRecord(links)->GetKind(), kPreflightCategoryRecord);
  EXPECT_EQ(results->CountErrors(links), 2);
  EXPECT_EQ(results->CountErrors(text), 2);
  // Errors are counted through all levels below a record, so the root has the 2 of the links and
  // the 2 of the text category.
  EXPECT_EQ(results->CountErrors(root), 4);

  // Links: the rule, its "missing" criteria, two instances with page and action.
  PreflightRecordID rule = 0, criteria = 0, instance = 0;
  EXPECT_EQ(Child(results.get(), links, 0, &rule)->GetKind(), kPreflightRuleRecord);
  EXPECT_EQ(Child(results.get(), rule, 0, &criteria)->GetKind(), kPreflightCriteriaRecord);
  EXPECT_EQ(results->GetRecord(criteria)->GetName(), WideString("kMissingLinksCriteria"));
  EXPECT_TRUE(results->TakesIndent(criteria));
  ASSERT_EQ(results->GetChildCount(criteria), 2);
  const PreflightResultRecord* photo = Child(results.get(), criteria, 0, &instance);
  EXPECT_TRUE(photo->IsErrorInstance());
  EXPECT_EQ(photo->GetName(), WideString("photo.png"));
  EXPECT_FALSE(photo->GetName().IsTranslatable()) << "names from the document are shown as they are";
  EXPECT_EQ(photo->GetPageText(), WideString("1"));
  EXPECT_EQ(photo->GetActionKind(), kPreflightSelectItemAction);
  EXPECT_EQ(photo->GetActionTarget().fFrameID, 3u);
  EXPECT_FALSE(photo->GetDetails().empty());

  // Text: missing fonts before overset text (registry order), each one instance.
  PreflightRecordID fonts = 0, overset = 0;
  EXPECT_EQ(Child(results.get(), text, 0, &fonts)->GetKey(), WideString("LYPF_MissingFonts"));
  EXPECT_EQ(Child(results.get(), text, 1, &overset)->GetKey(), WideString("LYPF_OversetText"));
  // The fonts and overset IDs were filled in by the two lookups above; here only the record is
  // wanted, so the ID pointer is left out.
  EXPECT_EQ(Child(results.get(), fonts, 0)->GetName(), WideString("MissingSans Regular"));
  EXPECT_EQ(Child(results.get(), overset, 0)->GetName(), WideString("Body"));
}

TEST_F(ResultsTreeTest, TreeOperationsAnswerEmptilyForRecordsThatAreNotThere) {
  InterfacePtr<IPreflightResults> tree(Manager()->CreateResults());
  ASSERT_TRUE(tree);
  const PreflightRecordID root = tree->GetRootRecordID();
  EXPECT_TRUE(tree->IsValidRecord(root));
  EXPECT_EQ(tree->GetChildCount(root), 0);

  // The finished tree is root > a > (b, c), with a message record holding two error instances. The
  // same record object is added twice and still gives two children with IDs of their own.
  const PreflightRecordID a = tree->AddChild(root, PreflightResultRecord::CreateMessageRecord(ZmString("kWaiting"), ZmString()));
  PreflightResultRecord error(kPreflightErrorInstanceRecord, ZmString("x", ZmString::kNoTranslate), ZmString(), WideString("x"));
  const PreflightRecordID b = tree->AddChild(a, error);
  const PreflightRecordID c = tree->AddChild(a, error);
  EXPECT_EQ(tree->GetRecord(a)->GetKind(), kPreflightMessageRecord);
  EXPECT_EQ(tree->GetRecord(a)->GetName(), WideString("kWaiting"));
  EXPECT_TRUE(tree->GetRecord(a)->GetDescription().empty());
  EXPECT_EQ(tree->GetParent(b), a);
  EXPECT_EQ(tree->GetNextSibling(b), c);
  EXPECT_EQ(tree->GetNextSibling(c), 0u);
  EXPECT_EQ(tree->GetChildIndex(a, c), 1);
  // Only b and c count. The message record between them and the root is no error instance and adds
  // nothing.
  EXPECT_EQ(tree->CountErrors(root), 2);
  EXPECT_EQ(tree->CountErrors(b), 0) << "a record itself does not count";

  // IDs and counts share one column of answers, so the IDs are cast to int32; a missing record
  // shows up as 0 and a missing index as -1.
  struct Case {
    const char* fWhat;
    int32 fAnswer;
    int32 fExpected;
  };
  const PreflightRecordID bogus = 9999;
  // All answers are worked out here, in order, before the first is compared. The list also tries
  // to add under the bogus parent, which has to be refused with ID 0.
  const Case cases[] = {
      {"child index of a record under another parent", tree->GetChildIndex(root, b), -1},
      {"child index under an invalid parent", tree->GetChildIndex(bogus, b), -1},
      {"child index of an invalid child", tree->GetChildIndex(a, bogus), -1},
      {"child count of an invalid record", tree->GetChildCount(bogus), 0},
      {"first child of an invalid record", static_cast<int32>(tree->GetFirstChild(bogus)), 0},
      {"parent of the root", static_cast<int32>(tree->GetParent(root)), 0},
      {"parent of record 0", static_cast<int32>(tree->GetParent(0)), 0},
      {"errors below an invalid record", tree->CountErrors(bogus), 0},
      {"adding under an invalid parent", static_cast<int32>(tree->AddChild(bogus, error)), 0},
      {"performing a record without action", tree->PerformAction(b), 0},
  };
  for (const Case& test : cases) EXPECT_EQ(test.fAnswer, test.fExpected) << test.fWhat;
  EXPECT_EQ(tree->GetRecord(bogus), nullptr);
  EXPECT_EQ(tree->GetRecord(0), nullptr);

  // Clearing drops all but the root, and the root keeps its ID: the value read before the call is
  // still good afterwards, while a is gone.
  tree->Clear();
  EXPECT_TRUE(tree->IsValidRecord(root));
  EXPECT_FALSE(tree->IsValidRecord(a));
  EXPECT_EQ(tree->GetChildCount(root), 0);
  EXPECT_EQ(tree->CountErrors(root), 0);
}

TEST_F(ResultsTreeTest, RecordKeysStayTheSameFromOneRunToTheNext) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightResults> first(Run(document));
  ASSERT_TRUE(first);
  // Taken from the first tree now, because both later runs are measured against this list.
  const std::vector<std::string> keys = KeysOf(first.get());
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "keys are unique here";

  // The same document checked again gives the same keys.
  Engine().DocumentChanged(document.DB());
  InterfacePtr<IPreflightResults> second(Run(document));
  ASSERT_TRUE(second);
  // The first tree is still held here, so its address cannot have been reused and a different
  // pointer really means a new tree.
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(KeysOf(second.get()), keys);

  // An unrelated item put in front, and a new problem, leave the old keys alone.
  auto& frames = document.fModel->pages[0].frames;
  // Frame 7 uses a font that is not missing, so it adds no problem and merely shifts the position
  // of the frames behind it. A key made from a frame's position would change here.
  frames.insert(frames.begin(), TextFrame(7, "DejaVu Sans", false));
  frames.push_back(TextFrame(8, "MissingSerif", false));
  Engine().DocumentChanged(document.DB());
  InterfacePtr<IPreflightResults> third(Run(document));
  const std::vector<std::string> after = KeysOf(third.get());
  // Old keys are looked up one by one, not compared as lists, since the new record may land
  // anywhere among them. Together with the size check this allows exactly one addition, the one
  // for frame 8.
  for (const std::string& key : keys)
    EXPECT_NE(std::find(after.begin(), after.end(), key), after.end()) << key << " went away";
  EXPECT_EQ(after.size(), keys.size() + 1);
}

TEST_F(ResultsTreeTest, PerformingAnInstanceSelectsItsItemAndShowsItsPage) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightResults> results(Run(document));
  std::vector<layoria::preflight::NavigationRecord> handled;
  Engine().SetNavigationHandler([&](const layoria::preflight::NavigationRecord& r) { handled.push_back(r); });

  // The overset text instance: Text > Overset text > Body.
  PreflightRecordID text = 0, overset = 0, body = 0;
  // Called only for the IDs they hand out; each needs the one before. Index 1 is the text category
  // under the root and the overset rule under that category.
  Child(results.get(), results->GetRootRecordID(), 1, &text);
  Child(results.get(), text, 1, &overset);
  Child(results.get(), overset, 0, &body);
  // One action is seen in two places, as the engine's last navigation and as a call of the handler
  // set above.
  ASSERT_TRUE(results->PerformAction(body));
  const layoria::preflight::NavigationRecord& last = Engine().GetLastNavigation();
  EXPECT_EQ(last.fDocument, document.DB());
  EXPECT_EQ(last.fPageIndex, 0);
  EXPECT_EQ(last.fFrameID, 2u);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].fFrameID, 2u);

  // Categories have no action; a closed document cannot be gone to.
  EXPECT_FALSE(results->PerformAction(text));
  // The tree outlives its document because the test holds it, so the action is still there but has
  // nowhere to go. The handler's count stays at 1.
  Close(document);
  EXPECT_FALSE(results->PerformAction(body));
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(ResultsTreeTest, TheScopeOptionsChooseWhatIsChecked) {
  // Each added frame has its own missing font name, so each one that comes into scope adds exactly
  // one error to the one ProblemDocument already has. All edits are made before Open, which takes
  // the model over.
  doc::Document model = ProblemDocument();
  model.layers.push_back(doc::Layer{"Hidden", false, true});
  model.layers.push_back(doc::Layer{"Notes", true, false});
  doc::Frame hidden = TextFrame(10, "MissingA", false);
  hidden.layer = "Hidden";
  doc::Frame notes = TextFrame(11, "MissingB", false);
  notes.layer = "Notes";
  doc::Frame nonprinting = TextFrame(12, "MissingC", false);
  nonprinting.nonprinting = true;
  doc::Frame pasteboard = TextFrame(13, "MissingD", false);
  pasteboard.bounds = {700, 10, 900, 60};
  for (const doc::Frame& f : {hidden, notes, nonprinting, pasteboard}) model.pages[0].frames.push_back(f);
  OpenDocument& document = Open(std::move(model));

  struct Case {
    const char* fWhat;
    int32 fLayers;
    bool fPasteboard;
    bool fNonPrinting;
    int32 fMissingFonts;
  };
  // Starting from 1, "visible layers" adds the frame on Notes (2) and "all layers" also the one on
  // Hidden (3). The non-printing and pasteboard switches add one each, so everything together
  // gives 1 + 4 = 5.
  const Case cases[] = {
      {"visible and printable layers", IPreflightOptions::kVisiblePrintableLayers, false, false, 1},
      {"visible layers", IPreflightOptions::kVisibleLayers, false, false, 2},
      {"all layers", IPreflightOptions::kAllLayers, false, false, 3},
      {"with non-printing items", IPreflightOptions::kVisiblePrintableLayers, false, true, 2},
      {"with the pasteboard", IPreflightOptions::kVisiblePrintableLayers, true, false, 2},
      {"everything", IPreflightOptions::kAllLayers, true, true, 5},
  };
  for (const Case& test : cases) {
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    // Copying the document's options first keeps the settings this test does not touch. The three
    // below are set in every round, so nothing carries over from the case before.
    options->CopyOptions(OptionsOf(document).get());
    options->SetLayerChoice(test.fLayers);
    options->SetIncludePasteboard(test.fPasteboard);
    options->SetIncludeNonPrinting(test.fNonPrinting);
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(document.DB(), options.get()), kSuccess) << test.fWhat;
    InterfacePtr<IPreflightResults> results(Run(document));
    PreflightRecordID text = 0, fonts = 0;
    // The fixed positions hold in all cases: the links category keeps its own problems and stays
    // first, and the document's original missing font keeps the font rule in the tree.
    Child(results.get(), results->GetRootRecordID(), 1, &text);
    Child(results.get(), text, 0, &fonts);
    EXPECT_EQ(results->CountErrors(fonts), test.fMissingFonts) << test.fWhat;
  }
}

}  // namespace
}  // namespace preflight_engine_test
