// What one owner's resource file brings to the running host (a panel, a
// menu, a dialog view, classes, an add-in, a service, strings, an icon) goes
// when that owner is removed, and only that; malformed IDs in its panels
// and menus are reported with the file, the resource and the JSON path.
#include <gtest/gtest.h>

#include <string>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/UIIDs.h"
#include "host/ui/action/ActionIDs.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/Application.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/StringTables.h"
#include "layoria/ui/dialog/DialogMgr.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "tests/support/HostTest.h"

namespace ui_dialogs_test {

namespace {
// The first owner's widget, classes, service and interface are numbered from 0x7E00 up. Its views
// and icon have plain numbers and are looked up together with the owner's ID.
constexpr PluginID kOwner = 0x7E00;
constexpr PluginID kOtherOwner = 0x7F00;
constexpr WidgetID kOwnedPanel = 0x7E65;
constexpr RsrcID kPanelView = 7001, kMenuView = 7002, kDialogView = 7003, kIcon = 7004;
constexpr ClassID kOwnedBoss = 0x7E09, kOwnedProviderBoss = 0x7E0A;
constexpr ServiceID kOwnedService = 0x7E10;
constexpr InterfaceID IID_IOWNEDADDIN = 0x7E20;
const WideString kOwnedMenu("Main:Owned");

// Each test builds its resources in memory with OwnedFile(), changes them if needed, and hands
// them to the running host through Apply() under a chosen owner, so no resource file on disk is
// read here.
class OwnedResourcesTest : public testsupport::HostTest {
protected:
  // One owner's file: a panel, a menu, a dialog view, two classes (one a
  // service provider), an add-in to a host class, strings (one of them
  // overriding the host's) and an icon.
  layoria::ResourceFile OwnedFile() const {
    layoria::ResourceFile file;
    nlohmann::json menu = nlohmann::json::parse(R"({"frame": [0, 0, 0, 0], "stringData": "Main:Owned",
        "children": [{"widgetID": "0x7E01", "classID": "0x7E09", "text": "Owned"}]})");
    // Set after parsing, because the raw JSON text cannot refer to a C++ constant.
    menu["class"] = kMenuDefinitionBoss;
    // The malformed-ID test edits fViews[0] and fViews[1] by position, so the panel must stay
    // first and the menu second.
    file.fViews.push_back({kPanelView, "", {{"class", kPalettePanelWidgetBoss}, {"widgetID", kOwnedPanel},
                                            {"frame", {0, 0, 200, 100}}}});
    file.fViews.push_back({kMenuView, "", menu});
    file.fViews.push_back({kDialogView, "", {{"class", kDialogPanelWidgetBoss}, {"frame", {0, 0, 200, 100}},
                                             {"text", "Owned"}, {"translate", false}}});
    file.fClasses.push_back({kOwnedBoss, "kOwnedBoss", kInvalidClass, {}, {}, 0});
    file.fClasses.push_back({kOwnedProviderBoss, "kOwnedProviderBoss", kInvalidClass, {}, {kOwnedService}, 0});
    // Adds one interface to a class the host already has, so removal must take away this binding
    // and leave the class.
    file.fAddIns.push_back({kApplicationBoss, {{IID_IOWNEDADDIN, layoria::kSubjectImpl}}, 0});
    // kOwnedText is new, while kCancel also exists in the host; together they test deleting a text
    // and uncovering the one beneath.
    file.fStrings["en_US"] = {{"kOwnedText", "Owned"}, {"kCancel", "Owned cancel"}};
    // Borrows the bytes of a host icon, so the test needs no image of its own. EXPECT is used
    // because ASSERT cannot return from a function with a result; the if below then guards the
    // null pointer.
    const std::string* png = fApplication->GetResources().FindIcon(layoria::kLayoriaHostPluginID, 259);
    EXPECT_TRUE(png);
    if (png) file.fIcons.push_back({kIcon, *png});
    return file;
  }

  bool Apply(PluginID owner, const layoria::ResourceFile& file) {
    std::string error;
    // The name given here is the one that must appear at the start of the reported messages in the
    // malformed-ID test.
    const bool applied = fApplication->GetResources().Apply(owner, file, "owned.lyrsrc", &error);
    EXPECT_TRUE(applied) << error;
    // Must follow Apply(), as it reads the class table that Apply() has just extended.
    layoria::ServiceRegistry::Current()->RegisterServicesOf(fApplication->GetObjectModel().GetClasses());
    return applied;
  }
};

bool Translates(const char* key, const char* text) {
  return layoria::StringTables::Instance().Translate(WideString(key), "en_US") == WideString(text);
}

TEST_F(OwnedResourcesTest, RemovingTheOwnerTakesAllItBroughtAndNothingElse) {
  // Counts are taken before anything is applied, so the checks compare with the host's own state
  // and need no fixed numbers.
  const std::size_t classesBefore = fApplication->GetObjectModel().GetClasses().AllClasses().size();
  const std::size_t bindingsBefore = fApplication->GetObjectModel().GetClasses().ResolvedBindings(kApplicationBoss).size();
  ASSERT_TRUE(Apply(kOwner, OwnedFile()));
  layoria::ResourceFile other;
  other.fStrings["en_US"] = {{"kOtherText", "Other"}};
  // Applied after the first owner, so that owner is no longer the latest when it is removed.
  ASSERT_TRUE(Apply(kOtherOwner, other));

  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  InterfacePtr<IDialogMgr> dialogs(DialogMgrUtils::QueryDialogMgr());
  ASSERT_TRUE(panels && actions && dialogs);
  // Holding the dialog here lets the test ask IsOpen() after its owner and its view are gone.
  InterfacePtr<IDialog> dialog(dialogs->CreateNewDialog(RsrcSpec::View(kOwner, kDialogView), IDialog::kModeless));
  ASSERT_TRUE(dialog);
  dialog->Open();
  layoria::ObjectModel& model = fApplication->GetObjectModel();
  layoria::ServiceRegistry& services = *layoria::ServiceRegistry::Current();
  // Everything is there while the owner is.
  EXPECT_TRUE(panels->IsPanelRegistered(kOwnedPanel));
  ASSERT_EQ(actions->GetMenuItems(kOwnedMenu).size(), 1u);
  EXPECT_EQ(actions->GetMenuItems(kOwnedMenu)[0].fAction, 0x7E01u);
  EXPECT_EQ(layoria::OpenDialogs::All().size(), 1u);
  EXPECT_TRUE(model.IsClassDefined(kOwnedBoss));
  // Exactly one more than before: the add-in's single interface.
  EXPECT_EQ(model.GetClasses().ResolvedBindings(kApplicationBoss).size(), bindingsBefore + 1);
  EXPECT_EQ(services.GetServiceProviderCount(kOwnedService), 1);
  EXPECT_TRUE(Translates("kOwnedText", "Owned"));
  EXPECT_TRUE(Translates("kCancel", "Owned cancel")) << "the later file's text wins";
  EXPECT_TRUE(layoria::IconRegistry::Get().HasIcon(kOwner, kIcon));

  fApplication->GetResources().RemoveOwner(kOwner);
  EXPECT_FALSE(panels->IsPanelRegistered(kOwnedPanel));
  EXPECT_FALSE(actions->HasMenu(kOwnedMenu));
  EXPECT_FALSE(dialog->IsOpen()) << "its open dialogs close";
  EXPECT_TRUE(layoria::OpenDialogs::All().empty());
  // A null view means that it can no longer be found, so no new dialog can be made from it.
  EXPECT_EQ(fApplication->GetResources().FindView(kOwner, kDialogView, "en_US"), nullptr);
  EXPECT_FALSE(model.IsClassDefined(kOwnedBoss));
  EXPECT_FALSE(model.IsClassDefined(kOwnedProviderBoss));
  EXPECT_EQ(model.GetClasses().AllClasses().size(), classesBefore);
  EXPECT_EQ(model.GetClasses().ResolvedBindings(kApplicationBoss).size(), bindingsBefore);
  EXPECT_EQ(services.GetServiceProviderCount(kOwnedService), 0);
  // Lookup() is used here because the point is that no entry exists, whereas Translates() compares
  // the resulting text.
  EXPECT_FALSE(layoria::StringTables::Instance().Lookup("en_US", WideString("kOwnedText")));
  // The override is undone, not merely deleted: the key goes from "Owned cancel" back to "Cancel".
  EXPECT_TRUE(Translates("kCancel", "Cancel")) << "the host's text shows again";
  EXPECT_FALSE(layoria::IconRegistry::Get().HasIcon(kOwner, kIcon));
  // The other owner keeps what it brought, and the host its own.
  EXPECT_TRUE(Translates("kOtherText", "Other"));
  // The owner's icon was made from the bytes of icon 259, and removing that copy must leave the
  // original registered.
  EXPECT_TRUE(layoria::IconRegistry::Get().HasIcon(0, 259));
  EXPECT_TRUE(fApplication->GetResources().HasOwner(kOtherOwner));
  EXPECT_FALSE(fApplication->GetResources().HasOwner(kOwner));
}

TEST_F(OwnedResourcesTest, MalformedIDsOfPanelsAndMenusAreReportedWithTheirPlace) {
  layoria::ResourceFile file = OwnedFile();
  // Text that is not a number in place of the panel's ID; the next line does the same to the first
  // menu item, hence the path /children/0/widgetID in its message.
  file.fViews[0].fWidget["widgetID"] = "seven";
  file.fViews[1].fWidget["children"][0]["widgetID"] = "0xZZ";
  // Drops earlier assertions, so the messages found below come from this Apply().
  DebugAssertions::Clear();
  // Malformed IDs are reported but do not make the whole file fail.
  ASSERT_TRUE(Apply(kOwner, file));
  EXPECT_TRUE(DebugAssertions::WasRaised(
      R"(owned.lyrsrc: view 7001: /widgetID: expected an ID (a number or "0x..." text), found "seven")"));
  EXPECT_TRUE(DebugAssertions::WasRaised(
      R"(owned.lyrsrc: view 7002: /children/0/widgetID: expected an ID (a number or "0x..." text), found "0xZZ")"));
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  EXPECT_FALSE(panels->IsPanelRegistered(kOwnedPanel));
  EXPECT_FALSE(panels->IsPanelRegistered(kInvalidWidgetID)) << "not registered under the fallback either";
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  ASSERT_EQ(actions->GetMenuItems(kOwnedMenu).size(), 1u) << "the item stays, without an action";
  EXPECT_EQ(actions->GetMenuItems(kOwnedMenu)[0].fAction, kInvalidActionID);
  // Only the malformed ID is lost: the item's classID "0x7E09" is still read and names its
  // component.
  EXPECT_EQ(actions->GetMenuItems(kOwnedMenu)[0].fComponent, kOwnedBoss);
}

}  // namespace

}  // namespace ui_dialogs_test
