// The host's edits of an open document, as the preflight engine hears of
// them: an edit that changes frames only names those frames (so the engine
// re-checks them alone), any other edit is a change of the whole document,
// undo and redo tell what the edit told; and whichever it was, the tree the
// engine publishes afterwards is the one a whole check gives.
#include "PreflightTestFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/doc/IDocument.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/ProfileJson.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/OpenDocument.h"

namespace preflight_engine_test {
namespace {

using layoria::doc::DocumentListener;
using layoria::doc::ModifyDocumentCmd;

// What the listeners (the engine among them) were told of each change:
// "document", or "frames" and the IDs.
class ChangeRecorder final : public DocumentListener {
public:
  // Registers itself for as long as it lives, so a recorder made just before an edit hears that
  // edit and nothing earlier.
  ChangeRecorder() { Add(this); }
  ~ChangeRecorder() override { Remove(this); }
  // Copying is barred because the registration belongs to this address: a copy would never have
  // been added, yet its destructor would still call Remove.
  ChangeRecorder(const ChangeRecorder&) = delete;
  ChangeRecorder& operator=(const ChangeRecorder&) = delete;
  void DocumentChanged(IDataBase*) override { fTold.push_back("document"); }
  // Keeps the IDs in the order they were handed over: {1, 5} becomes "frames 1 5". The expected
  // texts are in ascending order, so they check the order of the report too.
  void FramesChanged(IDataBase*, const std::vector<uint32>& ids) override {
    std::string text = "frames";
    for (uint32 id : ids) text += " " + std::to_string(id);
    fTold.push_back(text);
  }
  std::vector<std::string> fTold;
};

// Throws rather than returning null, so a wrong ID in the case table ends the test with that ID in
// the message. The lookup has to reach master pages too, because one case moves frame 40.
doc::Frame& FrameOf(doc::Document& model, uint32 id) {
  doc::Frame* frame = model.FindFrame(id);
  if (!frame) throw std::runtime_error("no frame " + std::to_string(id));
  return *frame;
}

class HostEditsTest : public PreflightEngineTest {
protected:
  void SetUp() override {
    PreflightEngineTest::SetUp();
    testsupport::DocumentBuilder builder("edits");
    builder.Text(1, "Overset story").Overset("left over");
    builder.Graphic(2, "Links/missing.png");
    builder.Shape(3);
    builder.Text(4, "Fine").Font("MissingSans");
    builder.AddPage();
    builder.Text(5, "Second page").Font("MissingSans");
    builder.Graphic(6, "Links/gone.png");
    builder.Document().layers.push_back(doc::Layer{"Second", true, true, false});
    builder.Layer("Second");
    // The master's frame starts as a copy of the last one built, number 6. It needs its own ID to
    // be told apart, and its layer is set back so that hiding "Second" does not concern it.
    doc::Frame masterFrame = builder.LastFrame();
    masterFrame.id = 40;
    masterFrame.layer = "Layer 1";
    builder.Document().masters.push_back(doc::MasterPage{"A-Master", {masterFrame}});
    for (doc::Page& page : builder.Document().pages) page.master = "A-Master";
    IDocument* document = testsupport::OpenDocument(builder.Save(fFolder.Path()));
    ASSERT_TRUE(document);
    fDB = ::GetDataBase(document);
    // The profile must be in use before the engine settles, so that the first tree already holds
    // the results of every rule and no earlier work is left over for the first edit.
    UseEveryRule();
    Engine().RunUntilSettled();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp stopped at a fatal assertion, so fDB may still be
    // null here. The document is closed before the base fixture is taken down.
    if (fDB) layoria::doc::DocumentWorkspace::Current()->Close(fDB);
    PreflightEngineTest::TearDown();
  }

  // Every rule on with its default values, embedded in the document and used.
  void UseEveryRule() {
    layoria::preflight::ProfileData profile;
    for (const auto& definition : layoria::preflight::NativeRuleCatalog::All())
      profile.fRules.push_back({WideString(definition.fRuleID), kPreflightRuleOn, definition.fDefaultData});
    profile.fName = WideString("Every rule");
    // The scratch database lives only until this function returns; what the document uses from
    // then on is the embedded profile.
    layoria::DataBase scratch(WideString("profile"));
    const UID uid = layoria::preflight::ProfileJson::CreateProfile(&scratch, profile);
    ASSERT_EQ(PreflightCmdUtils::EmbedProfile(UIDRef(&scratch, uid), fDB), kSuccess);
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    InterfacePtr<IPreflightOptions> current(Manager()->QueryOptions(fDB));
    // Copying comes first, since it would overwrite anything set before it. Starting from the
    // current options leaves all but the profile name and the embedded flag as they were.
    options->CopyOptions(current.get());
    options->SetProfileName(ZmString(profile.fName, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(true);
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(fDB, options.get()), kSuccess);
  }

  // The published tree, one line a record (key, kind, name, description,
  // page, frame), depth first.
  std::vector<std::string> Published() const {
    // Without a process or results the list is empty, which would make two trees look equal; the
    // test guards against that by first asserting that there are more than three lines.
    InterfacePtr<IPreflightProcessManager> processes(Manager()->QueryProcessManager());
    InterfacePtr<IPreflightProcess> process(
        processes->QueryProcess(kPreflightDocumentProcessBoss, processes->GetDocumentProcessKey(fDB)));
    InterfacePtr<IPreflightResults> results(process ? process->QueryResults() : nullptr);
    std::vector<std::string> lines;
    if (!results) return lines;
    std::vector<PreflightRecordID> pending{results->GetRootRecordID()};
    while (!pending.empty()) {
      const PreflightRecordID id = pending.back();
      pending.pop_back();
      const PreflightResultRecord& r = *results->GetRecord(id);
      // The record's own ID is left out of the line, so two checks that number their records
      // differently still compare equal when the contents match.
      lines.push_back(r.GetKey().GetUTF8String() + " | " + std::to_string(r.GetKind()) + " " +
                      r.GetName().GetUTF8String() + " | " + r.GetDescription().GetUTF8String() + " | " +
                      r.GetPageText().GetUTF8String() + " | " + std::to_string(r.GetActionTarget().fFrameID));
      // Children go on the stack last to first, because the last one pushed is taken next. With
      // three children the pushes are 2, 1, 0 and the visit runs 0, 1, 2.
      for (int32 n = results->GetChildCount(id); n-- > 0;) pending.push_back(results->GetNthChild(id, n));
    }
    return lines;
  }

  IDataBase* fDB = nullptr;
};

// The cases run in order on one open document, and each builds on the state the one before it
// left. Inserting, removing or moving a case changes the expected IDs and what the undo steps
// reach.
TEST_F(HostEditsTest, EachEditTellsTheEngineWhatItTouchedAndTheTreeIsAWholeChecks) {
  using Model = doc::Document;
  struct Case {
    const char* fEdit;
    // An edit through the command; none: |fUndo| says which way to step.
    std::function<void(Model&)> fChange;
    // Read only when fChange is empty; a case with an edit ignores it.
    bool fUndo = false;
    const char* fTold;  // nullptr: nothing is told (the edit changed nothing)
  };
  // The second page shows how the cases chain: it starts as 5, 6, then becomes 5, 6, 20 and 5, 6,
  // 20, 4. Swapping the ends gives 4, 6, 20, 5, and the restack names all four frames although 6
  // and 20 kept their places.
  const Case cases[] = {
      {"move a frame", [](Model& m) { FrameOf(m, 3).bounds.left += 10; }, false, "frames 3"},
      {"change its text", [](Model& m) { FrameOf(m, 1).text->paragraphs[0].runs[0].text += " more"; }, false,
       "frames 1"},
      {"add a frame",
       [](Model& m) {
         doc::Frame frame = FrameOf(m, 6);
         frame.id = 20;
         m.pages[1].frames.push_back(frame);
       },
       false, "frames 20"},
      {"delete a frame", [](Model& m) { std::erase_if(m.pages[0].frames, [](auto& f) { return f.id == 2; }); },
       false, "frames 2"},
      {"move a frame to another page",
       [](Model& m) {
         // The copy must be made before the erase, which would otherwise remove the only frame 4.
         // Erasing looks at the first page alone, so the new copy stays.
         m.pages[1].frames.push_back(FrameOf(m, 4));
         std::erase_if(m.pages[0].frames, [](auto& f) { return f.id == 4; });
       },
       false, "frames 4"},
      {"restack a page's frames", [](Model& m) { std::swap(m.pages[1].frames.front(), m.pages[1].frames.back()); },
       false, "frames 4 5 6 20"},
      {"move a master's frame", [](Model& m) { FrameOf(m, 40).bounds.top += 5; }, false, "frames 40"},
      {"two frames in one edit",
       [](Model& m) {
         FrameOf(m, 1).hidden = true;
         FrameOf(m, 5).name = "Renamed";
       },
       false, "frames 1 5"},
      {"undo", {}, true, "frames 1 5"},
      {"redo", {}, false, "frames 1 5"},
      {"hide a layer", [](Model& m) { m.layers[1].visible = false; }, false, "document"},
      {"change a swatch",
       [](Model& m) {
         m.swatches.push_back(doc::Swatch{"Brand", doc::ColorModel::Spot, doc::ColorSpace::CMYK, {0, 80, 100, 0}});
         doc::Ink ink;
         ink.name = "Brand";
         m.inks.push_back(ink);
       },
       false, "document"},
      {"undo the swatch", {}, true, "document"},
      {"undo the layer", {}, true, "document"},
      {"undo two frames", {}, true, "frames 1 5"},
      {"add a page with a frame",
       [](Model& m) {
         doc::Page page = m.pages.back();
         // The size is read before the new spread is appended, so it is the index that spread will
         // get: with two spreads the page goes to index 2.
         page.spread = static_cast<int>(m.spreads.size());
         m.spreads.push_back({});
         // The copied page keeps its first frame only, and that one is renumbered to 30, so no
         // frame ID occurs twice. The edit also adds a page and a spread, so it is told as a
         // document change.
         page.frames.resize(1);
         page.frames[0].id = 30;
         m.pages.push_back(page);
       },
       false, "document"},
      {"change nothing", [](Model&) {}, false, nullptr},
  };
  ASSERT_GT(Published().size(), 3u) << "the rules find something to compare";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fEdit);
    ChangeRecorder recorder;
    if (c.fChange) {
      // The callback returns true even for the case that changes nothing, so the command has to
      // find out by itself that there is nothing to tell.
      ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kEditCmd"), [&](Model& m, std::string*) {
                  c.fChange(m);
                  return true;
                }),
                kSuccess);
    } else {
      ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
      ASSERT_EQ(c.fUndo ? processor->Undo(fDB) : processor->Redo(fDB), kSuccess);
    }
    // Compares the whole list, so a second notification for the same edit fails as well. A null
    // fTold stands for an empty list.
    EXPECT_EQ(recorder.fTold, c.fTold ? std::vector<std::string>{c.fTold} : std::vector<std::string>{});
    Engine().RunUntilSettled();
    const std::vector<std::string> rechecked = Published();
    // The first tree comes from whatever the edit told the engine. Reporting a document change
    // directly then forces the whole check it is compared with, and leaves the next case a fully
    // checked start.
    Engine().DocumentChanged(fDB);
    Engine().RunUntilSettled();
    EXPECT_EQ(rechecked, Published()) << "the tree after the edit is a whole check's";
  }
}

}  // namespace
}  // namespace preflight_engine_test
