// Document windows: the layout view area and the status bar, whose group
// takes a status widget in before its end marker, widening to the right,
// while the widgets after the group make room.
#include "host/core/IObjectModel.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/action/ActionIDs.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace ui_dialogs_test {
namespace {

InterfacePtr<IControlView> Make(ClassID cls, WidgetID id, const ZmRect& frame) {
  // The cast holds only because the interface asked for is IID_ICONTROLVIEW; the two have to
  // change together.
  InterfacePtr<IControlView> view(static_cast<IControlView*>(::CreateObject(cls, IID_ICONTROLVIEW)));
  view->Init(id, frame, 0);
  return view;
}

// A status widget as a plug-in makes one: an icon, a text and a menu button at its right.
InterfacePtr<IControlView> StatusWidget() {
  InterfacePtr<IControlView> widget = Make(kGenericPanelWidgetBoss, 0x7D80, ZmRect(0, 0, 150, 24));
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  // The pointer returned by Make is a temporary that ends with this statement, so afterwards the
  // child is reached through the panel, by its widget ID.
  children->AddWidget(Make(kStaticTextWidgetBoss, 0x7D81, ZmRect(4, 4, 126, 20)).get());
  children->AddWidget(Make(kMenuButtonWidgetBoss, 0x7D82, ZmRect(130, 2, 150, 22)).get());
  return widget;
}

// What a plug-in's InstallStatusWidget does with the status bar's parts.
void Install(IControlView* windowWidget, IControlView* status, bool withoutMenuButton) {
  InterfacePtr<IPanelControlData> window(windowWidget, IID_IPANELCONTROLDATA);
  IControlView* bar = window->FindWidget(kStatusBarWidgetID);
  ASSERT_TRUE(bar);
  InterfacePtr<IPanelControlData> barChildren(bar, IID_IPANELCONTROLDATA);
  ZmReal buttonWidth = 0;
  if (withoutMenuButton) {
    InterfacePtr<IPanelControlData> statusChildren(status, IID_IPANELCONTROLDATA);
    IControlView* button = statusChildren->FindWidget(0x7D82);
    // The width has to be read before the next line deletes the button.
    buttonWidth = button->GetFrame().Width();
    statusChildren->RemoveAndDeleteWidget(statusChildren->GetIndex(button));
  }
  // The width the status widget will take up in the group: 150 with its button, 150 - 20 = 130
  // without it.
  const ZmReal s = status->GetFrame().Width() - buttonWidth;
  IControlView* group = barChildren->FindWidget(kStatusBarGroupWidgetID, 1);
  ASSERT_TRUE(group);
  // A copy, so the old width is still known after the group is widened. The new widget starts
  // there: with a group 121 wide and s at 150, the group grows to 271 and the widget spans 121 to
  // 271.
  const ZmRect groupFrame = group->GetFrame();
  const ZmReal w = groupFrame.Width();
  group->SetFrame(ZmRect(groupFrame.Left(), groupFrame.Top(), groupFrame.Right() + s, groupFrame.Bottom()));
  InterfacePtr<IPanelControlData> groupChildren(group, IID_IPANELCONTROLDATA);
  IControlView* end = groupChildren->FindWidget(kStatusBarGroupEndWidgetID, 1);
  ASSERT_TRUE(end);
  // Inserting at the end marker's own index pushes the marker one place on, so the new widget
  // lands just before it.
  groupChildren->InsertWidget(status, groupChildren->GetIndex(end));
  const ZmRect statusFrame = status->GetFrame();
  status->SetFrame(ZmRect(w, statusFrame.Top(), w + s, statusFrame.Bottom()));
  IControlView* following = barChildren->FindWidget(kStatusBarScrollWidgetID, 1);
  ASSERT_TRUE(following);
  const ZmRect f = following->GetFrame();
  // Only the left edge moves, so the scroll widget gives up the room the group gained. It overlaps
  // the group by one unit: a group ending at 271 puts this edge at 270.
  following->SetFrame(ZmRect(group->GetFrame().Right() - 1, f.Top(), f.Right(), f.Bottom()));
  if (IControlView* after = barChildren->FindWidget(kStatusBarScrollArrowWidgetID, 1)) {
    const ZmRect a = after->GetFrame();
    // The arrow keeps its width and is moved to the scroll widget's new left edge, so this must
    // come after that widget's frame is set.
    after->SetFrame(ZmRect(following->GetFrame().Left(), a.Top(), following->GetFrame().Left() + a.Width(), a.Bottom()));
  }
}

using StatusBarTest = DialogsTest;

// Runs the installation with and without the menu button and compares every resulting frame with
// the default layout shifted by the installed width s.
TEST_F(StatusBarTest, TheStatusBarGroupReceivesAnInstalledWidget) {
  for (const bool withoutButton : {false, true}) {
    SCOPED_TRACE(withoutButton ? "without the menu button" : "with the menu button");
    // Each pass makes its own window, because an installation widens the group for good and a
    // second one would start from the wrong width.
    InterfacePtr<IWindow> window(DocumentWindowUtils::CreateDocumentWindow(ZmString("Brochure.lydoc", ZmString::kNoTranslate),
                                                                           UIDRef(), nullptr));
    ASSERT_TRUE(window);
    InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
    ASSERT_TRUE(parts && parts->GetLayoutViewArea() && parts->GetStatusBar());
    window->Open();

    InterfacePtr<IControlView> status = StatusWidget();
    InterfacePtr<IControlView> root(window, IID_ICONTROLVIEW);
    Install(root.get(), status.get(), withoutButton);
    const ZmReal s = withoutButton ? 130 : 150;

    InterfacePtr<IPanelControlData> bar(parts->GetStatusBar(), IID_IPANELCONTROLDATA);
    IControlView* group = bar->FindWidget(kStatusBarGroupWidgetID, 1);
    InterfacePtr<IPanelControlData> groupChildren(group, IID_IPANELCONTROLDATA);
    EXPECT_EQ(group->GetFrame(), ZmRect(0, 0, 121 + s, 24));
    // In before the end marker, which stays at the group's right edge.
    EXPECT_EQ(groupChildren->GetIndex(status.get()), 2);
    // The marker was at index 2 before the insertion and has moved up by one.
    EXPECT_EQ(groupChildren->GetIndex(groupChildren->FindWidget(kStatusBarGroupEndWidgetID, 1)), 3);
    EXPECT_EQ(status->GetFrame(), ZmRect(121, 0, 121 + s, 24));
    // Install never sets the marker's frame; it follows the right edge when the group is widened,
    // from 120 to 120 + s.
    EXPECT_EQ(groupChildren->FindWidget(kStatusBarGroupEndWidgetID, 1)->GetFrame(), ZmRect(120 + s, 0, 121 + s, 24));
    // The right edge is still 632, so the scroll widget has become narrower by s and has not been
    // pushed along.
    EXPECT_EQ(bar->FindWidget(kStatusBarScrollWidgetID, 1)->GetFrame(), ZmRect(120 + s, 5, 632, 19));
    EXPECT_EQ(bar->FindWidget(kStatusBarScrollArrowWidgetID, 1)->GetFrame(), ZmRect(120 + s, 5, 136 + s, 19));
    // The window's widgets find it; its size follows the window.
    EXPECT_TRUE(fDriver->ReadWidget(0x7D81).fVisible);
    window->SetContentSize(800, 500);
    // The bar keeps its height of 24 at the bottom of the content, 500 - 24 = 476, and takes the
    // full new width.
    EXPECT_EQ(parts->GetStatusBar()->GetFrame(), ZmRect(0, 476, 800, 500));
    if (!withoutButton) {
      EXPECT_TRUE(fDriver->TakePicture(OutputFolder() + "/document-window.png"));
    }
    window->Close();
  }
}

}  // namespace
}  // namespace ui_dialogs_test
