// Every open document has a host document window with a status bar, and
// the preflight status widget in it: installed into the bar's group, with
// the window's own profile drop-down that follows that window's document.
#include <gtest/gtest.h>

#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/IUIDRefData.h"
#include "host/ui/IWindow.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "host/ui/panel/IPreflightUIUtils.h"
#include "layoria/core/Application.h"
#include "preflightui/source/utils/PreflightUIUtilsIDs.h"
#include "tests/panel/ControlsFixture.h"

namespace paneltest {
namespace {

class DocumentWindowTest : public ControlsTest {
protected:
  IWindow* WindowOf(IDataBase* db) const {
    ::Utils<ILayoutUIUtils> layout;
    InterfacePtr<IDocument> document(static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT)));
    InterfacePtr<IDocumentPresentation> presentation(layout->QueryPresentation(document.get()));
    return presentation ? presentation->GetWindow() : nullptr;
  }
  static IControlView* Find(const IZmUnknown* panel, WidgetID id) {
    InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
    return children ? children->FindWidget(id) : nullptr;
  }
  static std::vector<std::string> Items(IControlView* dropDown) {
    std::vector<std::string> items;
    InterfacePtr<IStringListControlData> list(dropDown, IID_ISTRINGLISTCONTROLDATA);
    for (int32 i = 0; list && i < list->Length(); ++i) {
      ZmString item = list->GetString(i);
      item.Translate();
      items.push_back(item.GetUTF8String());
    }
    return items;
  }
};

TEST_F(DocumentWindowTest, EveryOpenDocumentHasAWindowWithTheStatusWidgetInItsStatusBar) {
  ShowPanel();
  IDataBase* first = Open(WriteDocument("first", 1));
  IDataBase* second = Open(WriteDocument("second", 1));
  for (IDataBase* db : {first, second}) {
    IWindow* window = WindowOf(db);
    ASSERT_TRUE(window && window->IsOpen());
    InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
    ASSERT_TRUE(parts && parts->GetStatusBar() && parts->GetLayoutViewArea());
    EXPECT_EQ(parts->GetDocumentRef().GetDataBase(), db);
    IControlView* group = Find(parts->GetStatusBar(), kStatusBarGroupWidgetID);
    IControlView* status = Find(group, kPreflightUIStatusWidgetWID);
    ASSERT_TRUE(status);
    InterfacePtr<IPanelControlData> groupChildren(group, IID_IPANELCONTROLDATA);
    EXPECT_EQ(groupChildren->GetIndex(status) + 1, groupChildren->GetIndex(Find(group, kStatusBarGroupEndWidgetID)));
    InterfacePtr<IUIDRefData> documentRef(status, IID_IUIDREFDATA);
    ASSERT_TRUE(documentRef);
    EXPECT_EQ(documentRef->GetDataBase(), db);
    EXPECT_TRUE(Find(status, kPreflightUIStatusMenuButtonWID));
  }
  // Panels stay above the document windows; the newest document is in front of the other.
  InterfacePtr<IWindow> front(WindowUtils::QueryFrontWindow());
  EXPECT_NE(front.get(), WindowOf(first));
  EXPECT_NE(front.get(), WindowOf(second));
  const int32 open = WindowUtils::CountOpenWindows();
  InterfacePtr<IWindow> last(WindowUtils::QueryNthOpenWindow(open - 1));
  EXPECT_EQ(last.get(), WindowOf(first));

  EXPECT_EQ(EmbeddedName(first), "");
  InterfacePtr<IDocument> closing(static_cast<IDocument*>(first->Instantiate(first->GetRootUID(), IID_IDOCUMENT)));
  ::Utils<ILayoutUIUtils> layout;
  InterfacePtr<IDocumentPresentation> presentation(layout->QueryPresentation(closing.get()));
  closing.reset();
  ASSERT_EQ(presentation->Close(), kSuccess);
  EXPECT_EQ(WindowUtils::CountOpenWindows(), open - 1) << "the window goes with its document";
}

TEST_F(DocumentWindowTest, TheWindowsDropDownChoosesTheProfileOfItsOwnDocument) {
  CreateProfile("Print");
  IDataBase* back = Open(WriteDocument("back", 1));
  IDataBase* front = Open(WriteDocument("front", 1));
  IControlView* dropDown = Find(WindowOf(back), kPreflightUIStatusProfileDropDownWID);
  ASSERT_TRUE(dropDown);
  EXPECT_EQ(Items(dropDown), (std::vector<std::string>{"[Basic] (working)", "-", "Print"}));
  EXPECT_TRUE(dropDown->IsEnabled());
  InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
  EXPECT_EQ(controller->GetSelected(), 0);
  controller->UserPicked(2);
  PumpIdle();
  EXPECT_EQ(Options(back)->GetProfileName().GetUTF8String(), "Print");
  EXPECT_EQ(Options(front)->GetProfileName().GetUTF8String(), "kDefaultProfileName") << "the front document is not the window's";

  // Embedding elsewhere shows in the window's list.
  Embed(back, "Print");
  PumpIdle();
  EXPECT_EQ(Items(dropDown), (std::vector<std::string>{"[Basic] (working)", "Print (embedded)", "-", "Print"}));
  EXPECT_EQ(controller->GetSelected(), 1);
}

TEST_F(DocumentWindowTest, WithoutTheMenuButtonTheStatusWidgetTakesLessRoom) {
  struct Case {
    bool fWithoutMenuButton;
    ZmReal fWidth;
  };
  for (const Case& c : {Case{false, 300}, Case{true, 282}}) {
    SCOPED_TRACE(c.fWithoutMenuButton ? "without the menu button" : "with it");
    InterfacePtr<IControlView> content(
        CreateObject2<IControlView>(RsrcSpec::View(layoria::kLayoriaHostPluginID, kDocumentWindowViewRsrcID)));
    ASSERT_TRUE(content);
    IControlView* bar = Find(content.get(), kStatusBarWidgetID);
    IControlView* group = Find(bar, kStatusBarGroupWidgetID);
    IControlView* following = Find(bar, kStatusBarScrollWidgetID);
    IControlView* after = Find(bar, kStatusBarScrollArrowWidgetID);
    const ZmRect groupBefore = group->GetFrame(), followingBefore = following->GetFrame(), afterBefore = after->GetFrame();
    ::Utils<IPreflightUIUtils> installer;
    ASSERT_TRUE(installer);
    installer->InstallStatusWidget(content.get(), UIDRef(), c.fWithoutMenuButton);

    IControlView* status = Find(group, kPreflightUIStatusWidgetWID);
    ASSERT_TRUE(status);
    EXPECT_EQ(Find(status, kPreflightUIStatusMenuButtonWID) != nullptr, !c.fWithoutMenuButton);
    EXPECT_EQ(status->GetFrame().Left(), groupBefore.Width());
    EXPECT_EQ(status->GetFrame().Width(), c.fWidth);
    EXPECT_EQ(group->GetFrame().Width(), groupBefore.Width() + c.fWidth);
    EXPECT_EQ(following->GetFrame().Left(), group->GetFrame().Right() - 1);
    EXPECT_EQ(following->GetFrame().Right(), followingBefore.Right());
    EXPECT_EQ(after->GetFrame().Left(), following->GetFrame().Left());
    EXPECT_EQ(after->GetFrame().Width(), afterBefore.Width());
  }
}

}  // namespace
}  // namespace paneltest
