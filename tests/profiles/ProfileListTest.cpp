// The profiles dialog's profile list: the working set in manager order, the
// document's embedded profile first and underlined, and nodes that find
// their items by name, the embedded entry apart from an application profile
// of the same name.
#include <gtest/gtest.h>

#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "plugin/PrelumenIDs.h"
#include "preflightui/source/profiles/ProfileDlgStringNodeID.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TestViews.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
using testsupport::DialogHarness;

class ProfileListTest : public ProfilesTest {
 protected:
  static InterfacePtr<ITreeViewMgr> Rows(const DialogHarness& d) {
    return InterfacePtr<ITreeViewMgr>(static_cast<ITreeViewMgr*>(
        WidgetUtils::QueryNestedWidget(d.Dialog()->GetDialogPanel(), kProfileDlgProfileListWID, IID_ITREEVIEWMGR)));
  }
  static InterfacePtr<ITreeViewHierarchyAdapter> Adapter(const DialogHarness& d) {
    return InterfacePtr<ITreeViewHierarchyAdapter>(
        static_cast<ITreeViewHierarchyAdapter*>(WidgetUtils::QueryNestedWidget(
            d.Dialog()->GetDialogPanel(), kProfileDlgProfileListWID, IID_ITREEVIEWHIERARCHYADAPTER)));
  }
  // Which rows carry the embedded mark, top to bottom.
  static std::vector<bool> Marks(const DialogHarness& d) {
    std::vector<bool> marks;
    InterfacePtr<ITreeViewMgr> rows = Rows(d);
    // Without a list the loop does not run and the result is empty, which then fails the caller's
    // comparison instead of crashing. A row that has no bool data counts as unmarked.
    for (int32 i = 0; rows && i < rows->GetNumDisplayedNodes(); ++i) {
      InterfacePtr<IBoolData> mark(rows->GetNodeWidget(rows->GetNthDisplayedNode(i)), IID_IBOOLDATA);
      marks.push_back(mark && mark->GetBool());
    }
    return marks;
  }
  // Builds a node from the name and the embedded flag and asks the adapter where it stands. The
  // flag is part of the key: with "Print" both embedded and stored, true finds row 0 and false row
  // 2. A name that is not listed gives -1.
  static int32 IndexOf(const DialogHarness& d, const std::string& name, bool embedded) {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter(d);
    return adapter->GetChildIndex(adapter->GetRootNode(),
                                  ProfileDlgStringNodeID::Create(ZmString(name, ZmString::kNoTranslate), embedded));
  }
};

TEST_F(ProfileListTest, TheEmbeddedProfileComesFirstUnderlinedAndApartFromItsNamesake) {
  AddProfile("Print");
  ASSERT_NE(OpenDocument("brochure", "Print"), nullptr);
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    // The first pass uses the host and document that are already up. For he_IL the host is started
    // again, so the document has to be opened again, but "Print" is not added again and must still
    // be listed.
    if (std::string(locale) != "en_US") {
      StartHost(locale);
      ASSERT_NE(OpenDocument("brochure", "Print"), nullptr);
    }
    DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
    dialog.Run([&](DialogHarness& d) {
      EXPECT_EQ(Marks(d), (std::vector<bool>{true, false, false}));
      EXPECT_EQ(IndexOf(d, "Print", true), 0);
      EXPECT_EQ(IndexOf(d, "Print", false), 2);
      // The lookup uses the stored key, not the translated name on the row, so the same
      // expectation holds in both languages.
      EXPECT_EQ(IndexOf(d, "kDefaultProfileName", false), 1);
      EXPECT_EQ(IndexOf(d, "Proof", false), -1);
      // The locale in the file name keeps the second pass from overwriting the first picture.
      EXPECT_TRUE(d.SavePicture(testsupport::OutputFolder("profiles") + "/profile-list-" + locale + ".png"));
      d.Click(kOKButtonWidgetID);
    });
    EXPECT_TRUE(dialog.Failures().empty());
  }
}

TEST_F(ProfileListTest, WithoutADocumentNothingIsUnderlined) {
  AddProfile("Print");
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print"}));
    EXPECT_EQ(Marks(d), (std::vector<bool>{false, false}));
    // With no embedded entry in front, the rows start at the built-in profile, one lower than in
    // the test above.
    EXPECT_EQ(IndexOf(d, "kDefaultProfileName", false), 0);
    EXPECT_EQ(IndexOf(d, "Print", false), 1);
    d.Click(kOKButtonWidgetID);
  });
}

// Compares nodes directly, without host or dialog. The embedded flag outranks the name: embedded
// "B" comes before plain "A", although "A" sorts first by name. Both directions are checked
// because an order that is not symmetric would make sorting and lookup unreliable.
TEST(ProfileDlgStringNodeIDTest, OrdersTheEmbeddedNodeFirstAndPlainNodesByName) {
  const ProfileDlgStringNodeID embedded(ZmString("B", ZmString::kNoTranslate), true);
  const ProfileDlgStringNodeID a(ZmString("A", ZmString::kNoTranslate), false);
  const ProfileDlgStringNodeID b(ZmString("B", ZmString::kNoTranslate), false);
  EXPECT_EQ(embedded.Compare(&a), -1);
  EXPECT_EQ(a.Compare(&embedded), 1);
  EXPECT_EQ(a.Compare(&b), -1);
  EXPECT_EQ(b.Compare(&a), 1);
  EXPECT_EQ(b.Compare(&b), 0);
  // An embedded node must equal itself; if the flag alone always gave -1, a lookup could never
  // match the embedded row.
  EXPECT_EQ(embedded.Compare(&embedded), 0);
}

}  // namespace
}  // namespace profilestest
