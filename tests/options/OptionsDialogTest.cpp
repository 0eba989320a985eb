// The preflight options dialog, opened as its user opens it: what it shows
// of the application's and the front document's options, what OK writes
// back (and what it leaves alone), Cancel, and the mirrored layout.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ICommand.h"
#include "host/core/IDataBase.h"
#include "host/core/IObjectModel.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/dialog/IDialog.h"
#include "plugin/PrelumenIDs.h"
#include "preflightui/source/options/IPreflightOptionsDlgUtils.h"
#include "preflightui/source/options/PreflightOptionsDlgIDs.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/HostTest.h"
#include "tests/support/TestViews.h"

namespace options_test {
namespace {

using testsupport::DialogHarness;
// Drives the dialog through a harness that finds widgets by ID, and compares the stored options
// before and after. A test seeds options through the engine, opens any document it needs before it
// builds the harness, edits inside the callback given to Run, and ends that callback with OK or
// Cancel. The options are then read back as Values. Throughout, a null database means the
// application's options and a non-null one means that document's.
constexpr int32 kOn = ITriStateControlData::kSelected;
constexpr int32 kOff = ITriStateControlData::kUnselected;

// What the tests compare of an options object.
struct Values {
  // The stored name, not the shown one: the built-in profile is "kDefaultProfileName" here while
  // the dialog lists it as "[Basic]".
  std::string fProfile;
  int32 fPolicy;
  bool fEmbedInNew;
  int32 fLayers;
  bool fPasteboard;
  bool fNonPrinting;
  // Compares all six fields, so a single changed option makes two values differ. A new field joins
  // the comparison by itself, but ValuesOf and the printer below have to be extended by hand.
  bool operator==(const Values&) const = default;
};

// Fills the struct by position, so the getters must stay in field order. Swapping the last two
// would still compile, as both are bool.
Values ValuesOf(const IPreflightOptions* o) {
  return {WideString(o->GetProfileName()).GetUTF8String(),
          o->GetEmbeddedProfilePolicy(),
          o->GetEmbedWorkingProfileInNewDocuments(),
          o->GetLayerChoice(),
          o->GetIncludePasteboard(),
          o->GetIncludeNonPrinting()};
}

// Lets a failed comparison print readable values. It has to stay in the namespace of Values, where
// the test framework finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Values& v) {
  return out << "{" << v.fProfile << ", policy " << v.fPolicy << ", embed " << v.fEmbedInNew << ", layers " << v.fLayers
             << ", pasteboard " << v.fPasteboard << ", non-printing " << v.fNonPrinting << "}";
}

class OptionsDialogTest : public testsupport::HostTest {
 protected:
  // The dialog's resource belongs to the plug-in, so the host must load it. The named state folder
  // is what lets a second StartHost find the options stored by the first.
  OptionsDialogTest() : HostTest({.fWithPlugIn = true, .fStateFolder = "state"}) {}

  // Asks the engine again on each call and keeps nothing in the fixture, so a read after OK or
  // after a restart sees the options as they are then.
  static InterfacePtr<IPreflightOptions> Stored(IDataBase* db) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    return InterfacePtr<IPreflightOptions>(db ? engine->QueryOptions(db) : engine->QueryApplicationOptions());
  }
  // The temporary pointer lives until the whole expression ends, long enough for ValuesOf to copy
  // the fields out. The result is a plain snapshot that later edits cannot alter.
  static Values StoredValues(IDataBase* db) { return ValuesOf(Stored(db).get()); }

  // Changes a copy of the stored options and stores it through the engine.
  static void Change(IDataBase* db, const std::function<void(IPreflightOptions*)>& change) {
    // The edit goes to a separate object, filled from the stored options first. Options that the
    // callback does not set therefore keep their stored values instead of falling back to a new
    // object's defaults.
    InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    copy->CopyOptions(Stored(db).get());
    change(copy.get());
    const ErrorCode result = db ? PreflightCmdUtils::SetDocumentOptions(db, copy.get())
                                : PreflightCmdUtils::SetApplicationOptions(copy.get());
    // A failure here leaves only this helper: the test is marked as failed, but its body goes on.
    ASSERT_EQ(result, kSuccess);
  }

  // The name is marked as not translatable because it is literal text, unlike the built-in
  // profile's name, which is passed as a translatable key.
  static void AddProfile(const std::string& name) {
    ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString(name, ZmString::kNoTranslate), ZmString()), kSuccess);
  }

  // A document of the test's folder, opened in its window (the front one).
  IDataBase* OpenDocument(const std::string& name) {
    // One page of text is enough: the tests need a document with its own options and a page to
    // choose.
    const auto file = testsupport::DocumentBuilder(name).Text(1, "Hello").Save(fFolder.Path());
    Utils<IDocumentCmdUtils> commands;
    InterfacePtr<ICommand> open(commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI));
    // A missing command and a failed one both give null, so callers assert on the result before
    // they use the database.
    if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) return nullptr;
    // Takes the document from the layout rather than from the command, so the database returned is
    // that of the front document, the one whose options the dialog shows.
    IDocument* front = Utils<ILayoutUIUtils>()->GetFrontDocument();
    return front ? ::GetDataBase(front) : nullptr;
  }
};

TEST_F(OptionsDialogTest, WithoutADocumentShowsAndWritesTheApplicationsOptions) {
  AddProfile("Print");
  // Four of these settings differ from what the dialog is later asked to store, or are left off
  // for it to switch on. Embedding and the pasteboard are set here and never touched in the
  // dialog, which shows that OK carries unedited options through.
  Change(nullptr, [](IPreflightOptions* o) {
    o->SetProfileName(ZmString("Print", ZmString::kNoTranslate));
    o->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
    o->SetEmbedWorkingProfileInNewDocuments(true);
    o->SetLayerChoice(IPreflightOptions::kVisibleLayers);
    o->SetIncludePasteboard(true);
  });
  {
    DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
    dialog.Run([&](DialogHarness& d) {
      // The built-in profile comes first and under its display name, followed by the added one.
      EXPECT_EQ(d.Items(kPreflightOptProfileWID), (std::vector<std::string>{"[Basic]", "Print"}));
      EXPECT_EQ(d.Text(kPreflightOptProfileWID), "Print");
      EXPECT_EQ(d.State(kPreflightOptUseWorkingWID), kOn);
      EXPECT_EQ(d.State(kPreflightOptUseEmbeddedWID), kOff);
      EXPECT_EQ(d.State(kPreflightOptEmbedInNewDocsWID), kOn);
      EXPECT_EQ(d.Text(kPreflightOptLayersWID), "Visible layers");
      EXPECT_EQ(d.State(kPreflightOptPasteboardWID), kOn);
      EXPECT_EQ(d.State(kPreflightOptNonPrintingWID), kOff);
      EXPECT_FALSE(d.Enabled(kPreflightOptScopePageRangeWID));  // no document: no pages to choose
      ASSERT_TRUE(d.Pick(kPreflightOptLayersWID, "All layers"));
      ASSERT_TRUE(d.Click(kPreflightOptNonPrintingWID));
      ASSERT_TRUE(d.Click(kPreflightOptUseEmbeddedWID));
      ASSERT_TRUE(d.Pick(kPreflightOptProfileWID, "[Basic]"));
      // OK comes last because it dismisses the dialog, after which there are no widgets to work
      // on.
      ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    });
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  }  // the dialog goes before the plug-in does
  // Profile, policy, layers and non-printing come from the edits: Print became the built-in
  // profile, the working policy became the embedded one, visible layers became all layers, and
  // non-printing went from off to on. The two other true values are the seeded ones.
  EXPECT_EQ(StoredValues(nullptr), (Values{"kDefaultProfileName", IPreflightOptions::kUseEmbeddedProfile, true,
                                           IPreflightOptions::kAllLayers, true, true}));
  // Stored in the state folder: a new session has them.
  StartHost();
  EXPECT_EQ(StoredValues(nullptr), (Values{"kDefaultProfileName", IPreflightOptions::kUseEmbeddedProfile, true,
                                           IPreflightOptions::kAllLayers, true, true}));
}

TEST_F(OptionsDialogTest, WithADocumentShowsTheApplicationsProfileAndTheDocumentsOwnValues) {
  AddProfile("Print");
  Change(nullptr, [](IPreflightOptions* o) {
    o->SetProfileName(ZmString("Print", ZmString::kNoTranslate));
    o->SetEmbedWorkingProfileInNewDocuments(true);
  });
  // The document is opened after the application's options are set, and its own are changed only
  // after that, so the two levels hold different values when the dialog opens.
  IDataBase* document = OpenDocument("brochure");
  ASSERT_NE(document, nullptr);
  Change(document, [](IPreflightOptions* o) {
    // The document is given the built-in profile on purpose. When the dialog then shows "Print",
    // the name can only have come from the application's options.
    o->SetProfileName(ZmString("kDefaultProfileName"));
    o->SetLayerChoice(IPreflightOptions::kAllLayers);
    o->SetIncludeNonPrinting(true);
  });
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Text(kPreflightOptProfileWID), "Print");
    EXPECT_EQ(d.State(kPreflightOptEmbedInNewDocsWID), kOn);
    EXPECT_EQ(d.State(kPreflightOptUseEmbeddedWID), kOn);
    EXPECT_EQ(d.Text(kPreflightOptLayersWID), "All layers");
    // The pasteboard was set at neither level, so this is the default, while the layers and
    // non-printing values beside it are the document's.
    EXPECT_EQ(d.State(kPreflightOptPasteboardWID), kOff);
    EXPECT_EQ(d.State(kPreflightOptNonPrintingWID), kOn);
    EXPECT_TRUE(d.Enabled(kPreflightOptScopePageRangeWID));
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
}

TEST_F(OptionsDialogTest, AWorkingProfileThatIsNoLongerStoredIsShownAsTheBuiltInOne) {
  AddProfile("Print");
  // The application's options refer to the profile by name, so deleting the profile below leaves
  // that name behind with nothing stored under it.
  Change(nullptr, [](IPreflightOptions* o) { o->SetProfileName(ZmString("Print", ZmString::kNoTranslate)); });
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> profiles(engine->QueryApplicationProfileList());
  const int32 print = profiles->GetProfileIndex(WideString("Print"));
  // A negative index means the name was not found. Stopping here keeps it from being used to look
  // up the UID to delete.
  ASSERT_GE(print, 0);
  ASSERT_EQ(PreflightCmdUtils::DeleteProfile(UIDRef(profiles->GetProfileDataBase(), profiles->GetNthProfileUID(print))),
            kSuccess);
  // Clears what the setup may have raised, so the check after the dialog sees only assertions from
  // opening and closing it.
  DebugAssertions::Clear();
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kPreflightOptProfileWID), (std::vector<std::string>{"[Basic]"}));
    EXPECT_EQ(d.Text(kPreflightOptProfileWID), "[Basic]");
    d.Click(kOKButtonWidgetID);
  });
  // The dialog has to settle on the built-in profile before it selects one. Passing the deleted
  // name on to SelectProfile would raise this assertion.
  EXPECT_FALSE(
      DebugAssertions::WasRaised("IPreflightOptionsDlgUtils::SelectProfile, can't find the profile in the list."));
  // No profile was picked, yet OK replaces the stale name, because what it stores is the profile
  // shown.
  EXPECT_EQ(StoredValues(nullptr).fProfile, "kDefaultProfileName");
}

// OK writes the application's values to the application and the document's
// to the document, each only where the dialog changed them.
TEST_F(OptionsDialogTest, OKWritesEachLevelOnlyWhereItChanged) {
  // Each case makes one edit and says which level should differ afterwards. The profile and the
  // policy belong to the application, the layers and the switches to the document.
  struct Case {
    const char* fName;
    std::function<void(DialogHarness&)> fEdit;
    bool fApplicationChanges;
    bool fDocumentChanges;
  };
  // The cases share one host and one document, so edits add up: by the policy case, the working
  // profile is already "Print". Each edit must therefore still be a change when its turn comes.
  const Case cases[] = {
      {"the working profile", [](DialogHarness& d) { ASSERT_TRUE(d.Pick(kPreflightOptProfileWID, "Print")); }, true,
       false},
      {"the policy", [](DialogHarness& d) { ASSERT_TRUE(d.Click(kPreflightOptUseWorkingWID)); }, true, false},
      {"the layers", [](DialogHarness& d) { ASSERT_TRUE(d.Pick(kPreflightOptLayersWID, "Visible layers")); }, false,
       true},
      {"a document switch", [](DialogHarness& d) { ASSERT_TRUE(d.Click(kPreflightOptPasteboardWID)); }, false, true},
      {"nothing", [](DialogHarness&) {}, false, false},
  };
  AddProfile("Print");
  IDataBase* document = OpenDocument("brochure");
  ASSERT_NE(document, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    // Snapshots are taken anew for each case, so edits stored by earlier cases do not count as
    // changes in this one.
    const Values application = StoredValues(nullptr), own = StoredValues(document);
    DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
    dialog.Run([&](DialogHarness& d) {
      c.fEdit(d);
      // Nothing is stored while the dialog is open.
      EXPECT_EQ(StoredValues(nullptr), application);
      EXPECT_EQ(StoredValues(document), own);
      d.Click(kOKButtonWidgetID);
    });
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
    // Compares whether anything changed with whether it should have. For the policy case the
    // application's values differ and the document's do not, so the two checks see true and false.
    EXPECT_EQ(StoredValues(nullptr) != application, c.fApplicationChanges) << StoredValues(nullptr);
    EXPECT_EQ(StoredValues(document) != own, c.fDocumentChanges) << StoredValues(document);
    // The document keeps the profile it is checked with.
    EXPECT_EQ(StoredValues(document).fProfile, own.fProfile);
  }
}

TEST_F(OptionsDialogTest, AnErrorLeftFromBeforeTheDialogDoesNotDropTheDocumentsValues) {
  IDataBase* document = OpenDocument("brochure");
  ASSERT_NE(document, nullptr);
  // Set after the document is open, so that only the dialog and its OK run with the error pending.
  ErrorUtils::ZmSetGlobalErrorCode(kFailure);
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    ASSERT_TRUE(d.Pick(kPreflightOptLayersWID, "All layers"));
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(StoredValues(document).fLayers, IPreflightOptions::kAllLayers);
}

TEST_F(OptionsDialogTest, CancelStoresNothing) {
  AddProfile("Print");
  IDataBase* document = OpenDocument("brochure");
  ASSERT_NE(document, nullptr);
  // The edits below touch both levels: the profile and embedding for the application, the layers
  // and non-printing for the document. Both snapshots are needed to show that Cancel drops them
  // all.
  const Values application = StoredValues(nullptr), own = StoredValues(document);
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    ASSERT_TRUE(d.Pick(kPreflightOptProfileWID, "Print"));
    ASSERT_TRUE(d.Click(kPreflightOptEmbedInNewDocsWID));
    ASSERT_TRUE(d.Pick(kPreflightOptLayersWID, "All layers"));
    ASSERT_TRUE(d.Click(kPreflightOptNonPrintingWID));
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  EXPECT_EQ(StoredValues(nullptr), application);
  EXPECT_EQ(StoredValues(document), own);
}

TEST_F(OptionsDialogTest, TypingAPageRangeChoosesTheRange) {
  ASSERT_NE(OpenDocument("brochure"), nullptr);
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.State(kPreflightOptScopeAllPagesWID), kOn);
    // The click puts the focus in the edit field, so the typed text goes there.
    ASSERT_TRUE(d.Click(kPreflightOptScopePageRangeEditWID));
    ASSERT_TRUE(d.Type("1"));
    EXPECT_EQ(d.State(kPreflightOptScopePageRangeWID), kOn);
    EXPECT_EQ(d.State(kPreflightOptScopeAllPagesWID), kOff);
    // Going back to all pages must turn the range off again, which shows that the two buttons
    // exclude each other in both directions.
    ASSERT_TRUE(d.Click(kPreflightOptScopeAllPagesWID));
    EXPECT_EQ(d.State(kPreflightOptScopePageRangeWID), kOff);
    d.Click(kCancelButtonWidgetID);
  });
}

// What the shared controls do when asked for what this dialog does not have
// or cannot show: each says so and changes nothing.
TEST_F(OptionsDialogTest, TheSharedControlsReportWhatTheyCannotDo) {
  // The assertion text serves twice, as the label in the trace and as the exact message that must
  // be raised.
  struct Case {
    const char* fAssertion;
    std::function<void(IPreflightOptionsDlgUtils*)> fCall;
  };
  // The first two calls ask for a pair of choices this dialog does not have, and reading it still
  // answers true. The others pass a profile that is not in the list, a scope outside the known
  // ones, and a page range with no document open.
  const Case cases[] = {
      {"Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.",
       [](IPreflightOptionsDlgUtils* u) { u->EnableChoicePair(false, false); }},
      {"Couldn't get the interface I needed. Safe to continue.",
       [](IPreflightOptionsDlgUtils* u) { EXPECT_TRUE(u->GetChoicePairFromUI()); }},
      {"IPreflightOptionsDlgUtils::SelectProfile, can't find the profile in the list.",
       [](IPreflightOptionsDlgUtils* u) { u->SelectProfile(ZmString("Gone", ZmString::kNoTranslate), false); }},
      {"PreflightOptionsDlgUtils::SetPreflightScopeUI, Unexpected preflight scope.",
       [](IPreflightOptionsDlgUtils* u) { u->SetPreflightScopeUI(7, ZmString(), false); }},
      {"scope == IPreflightOptions::kAllPages",  // no document: there are no pages to choose from
       [](IPreflightOptionsDlgUtils* u) { u->SetPreflightScopeUI(IPreflightOptions::kPageRange, ZmString(), false); }},
  };
  AddProfile("Print");
  DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    InterfacePtr<IPreflightOptionsDlgUtils> utils(d.Dialog()->GetDialogPanel(), IID_IPREFLIGHTOPTIONSDLGUTILS);
    ASSERT_TRUE(utils);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fAssertion);
      // Cleared before each call, so a message raised by an earlier case cannot satisfy this one.
      DebugAssertions::Clear();
      c.fCall(utils.get());
      EXPECT_TRUE(DebugAssertions::WasRaised(c.fAssertion));
      // The list also holds "Print", so a call that wrongly moved the selection would have
      // somewhere to go and would show here.
      EXPECT_EQ(d.Text(kPreflightOptProfileWID), "[Basic]");
    }
    // Neither policy radio selected: the policy cannot be read.
    DebugAssertions::Clear();
    InterfacePtr<ITriStateControlData> embedded(d.Driver()->FindWidget(kPreflightOptUseEmbeddedWID),
                                                IID_ITRISTATECONTROLDATA);
    // The other radio is already off, so deselecting this one leaves the pair with no selection, a
    // state that clicking does not produce.
    embedded->Deselect(true, false);
    // With nothing selected, the reader raises its assertion and falls back to the embedded
    // profile's policy.
    EXPECT_EQ(utils->GetPolicyFromUI(), IPreflightOptions::kUseEmbeddedProfile);
    EXPECT_TRUE(DebugAssertions::WasRaised(
        "PreflightOptionsDlgUtils::GetPolicyFromUI, One of the policy radio buttons must be selected."));
    d.Click(kCancelButtonWidgetID);
  });
}

// Read right to left, the dialog is mirrored: OK stays at the reading end.
TEST_F(OptionsDialogTest, IsLaidOutInTheReadingDirection) {
  for (const std::string locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    // Each pass starts the host anew in its locale. The harness is local to the loop body, so the
    // dialog is gone before the next start.
    StartHost(locale);
    ASSERT_NE(OpenDocument("brochure-" + locale), nullptr);
    DialogHarness dialog(kPrelumenPluginID, kPreflightOptionsDlgRsrcID);
    dialog.Run([&](DialogHarness& d) {
      // Compares left edges: OK lies to the right of Cancel in English and to the left of it in
      // Hebrew, so the comparison must be true for en_US only.
      const double cancel = d.Read(kCancelButtonWidgetID).fBBox.Left(), ok = d.Read(kOKButtonWidgetID).fBBox.Left();
      EXPECT_EQ(ok > cancel, locale == "en_US");
      const std::string suffix = locale == "en_US" ? "" : "-he";
      // The suffix keeps the two pictures apart: options-dialog.png and options-dialog-he.png.
      EXPECT_TRUE(d.SavePicture(testsupport::OutputFolder("options") + "/options-dialog" + suffix + ".png"));
      d.Click(kCancelButtonWidgetID);
    });
  }
}

}  // namespace
}  // namespace options_test
