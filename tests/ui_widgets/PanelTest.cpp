// Panels: children in order, finding by widget ID and depth, inserting,
// removing and moving widgets, parent links, bindings when a panel is
// resized, and the widget utilities.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/WidgetUtils.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

// Builds small widget trees by hand, or opens the dialog view, and checks that a panel's list of
// children and each child's link to its parent stay in step. Make creates and initialises a loose
// widget; it joins a tree only when a panel's AddWidget or InsertWidget takes it. ParentOf reads
// the link from the child's side and Is compares the objects behind two interfaces. The later
// tests resize a panel to see its children follow, and search, convert points and clip in an
// opened window.
class PanelTest : public UIWidgetsTest {
protected:
  InterfacePtr<IControlView> Make(ClassID cls, WidgetID id, const ZmRect& frame) {
    InterfacePtr<IControlView> view(static_cast<IControlView*>(::CreateObject(cls, IID_ICONTROLVIEW)));
    view->Init(id, frame, 0);
    return view;
  }
  static IZmUnknown* ParentOf(const IControlView* view) {
    InterfacePtr<IWidgetParent> link(view, IID_IWIDGETPARENT);
    return link->GetParent();
  }
  // Two interfaces of one object may have different addresses, so both sides are first asked for
  // IID_IUNKNOWN, which identifies the object. Comparing the pointers from ParentOf and a control
  // view directly could fail for the same widget.
  static bool Is(const IZmUnknown* a, const IZmUnknown* b) {
    return InterfacePtr<IZmUnknown>(a, IID_IUNKNOWN) == InterfacePtr<IZmUnknown>(b, IID_IUNKNOWN);
  }
};

TEST_F(PanelTest, ChildrenAreAddedInsertedRemovedAndMovedWithTheirParentLinks) {
  InterfacePtr<IControlView> outer = Make(kGenericPanelWidgetBoss, 1, ZmRect(0, 0, 100, 100));
  InterfacePtr<IControlView> inner = Make(kGenericPanelWidgetBoss, 2, ZmRect(10, 10, 90, 90));
  InterfacePtr<IControlView> a = Make(kStaticTextWidgetBoss, 3, ZmRect(0, 0, 10, 10));
  InterfacePtr<IControlView> b = Make(kStaticTextWidgetBoss, 4, ZmRect(0, 0, 10, 10));
  InterfacePtr<IControlView> c = Make(kStaticTextWidgetBoss, 3, ZmRect(0, 0, 10, 10));  // same ID as a, deeper
  InterfacePtr<IPanelControlData> outerPanel(outer, IID_IPANELCONTROLDATA);
  InterfacePtr<IPanelControlData> innerPanel(inner, IID_IPANELCONTROLDATA);

  outerPanel->AddWidget(inner.get());
  innerPanel->AddWidget(c.get());
  outerPanel->AddWidget(b.get());
  // Inserting at 0 pushes the others along: the order becomes a, inner, b, which puts b at index 2
  // and leaves nothing at index 3.
  outerPanel->InsertWidget(a.get(), 0);
  EXPECT_EQ(outerPanel->Length(), 3);
  EXPECT_EQ(outerPanel->GetWidget(0), a.get());
  EXPECT_EQ(outerPanel->GetIndex(b.get()), 2);
  EXPECT_EQ(outerPanel->GetWidget(3), nullptr);
  EXPECT_TRUE(Is(ParentOf(a.get()), outer.get()));
  EXPECT_TRUE(Is(ParentOf(c.get()), inner.get()));

  // The nearest level wins; depth 1 does not look into the inner panel.
  EXPECT_EQ(outerPanel->FindWidget(3), a.get());
  EXPECT_EQ(outerPanel->FindWidget(2, 1), inner.get());
  outerPanel->RemoveWidget(a.get());
  // With a gone, ID 3 exists only inside the inner panel: a search of depth 1 misses it, the
  // unlimited one goes down and finds c.
  EXPECT_EQ(outerPanel->FindWidget(3, 1), nullptr);
  EXPECT_EQ(outerPanel->FindWidget(3), c.get());
  EXPECT_EQ(ParentOf(a.get()), nullptr);

  // A widget that is added elsewhere moves there.
  innerPanel->AddWidget(b.get());
  EXPECT_EQ(outerPanel->GetIndex(b.get()), -1);
  EXPECT_TRUE(Is(ParentOf(b.get()), inner.get()));
  // The move has already taken b out of the outer panel, so removing it there fails and reports
  // false.
  EXPECT_FALSE(outerPanel->RemoveWidget(b.get()));

  // A panel may not hold itself.
  outerPanel->AddWidget(outer.get());
  EXPECT_TRUE(DebugAssertions::WasRaised("IPanelControlData::InsertWidget: a panel cannot hold itself"));
  // The refused call changes nothing: inner is the one child left after a was removed and b moved.
  EXPECT_EQ(outerPanel->Length(), 1);

  // Children outlive a dead panel without pointing at it.
  outerPanel->RemoveWidget(inner.get());
  // Both pointers refer to the same panel and each keeps it alive, so both are released, after the
  // outer panel has let go of it. Only then can the test see that c, which it still holds, has
  // lost its parent.
  innerPanel.reset();
  inner.reset();
  EXPECT_EQ(ParentOf(c.get()), nullptr);
}

TEST_F(PanelTest, RemoveAndDeleteTakesTheWholeSubtreeApart) {
  InterfacePtr<IControlView> outer = Make(kGenericPanelWidgetBoss, 1, ZmRect(0, 0, 100, 100));
  InterfacePtr<IControlView> inner = Make(kGenericPanelWidgetBoss, 2, ZmRect(0, 0, 50, 50));
  InterfacePtr<IControlView> leaf = Make(kStaticTextWidgetBoss, 3, ZmRect(0, 0, 10, 10));
  // The leaf is put in before the inner panel joins the outer one, giving a tree of three levels
  // to take apart.
  InterfacePtr<IPanelControlData>(inner, IID_IPANELCONTROLDATA)->AddWidget(leaf.get());
  InterfacePtr<IPanelControlData> panel(outer, IID_IPANELCONTROLDATA);
  panel->AddWidget(inner.get());
  EXPECT_TRUE(panel->RemoveAndDeleteWidget(0));
  // The panel is empty now, so index 0 is out of range and the call returns false.
  EXPECT_FALSE(panel->RemoveAndDeleteWidget(0));
  EXPECT_EQ(panel->Length(), 0);
  // The test's own pointers keep inner and leaf alive, which lets it look at them after the
  // deletion: the links below the removed child are cut too, not just its own.
  EXPECT_EQ(InterfacePtr<IPanelControlData>(inner, IID_IPANELCONTROLDATA)->Length(), 0);
  EXPECT_EQ(ParentOf(leaf.get()), nullptr);
}

TEST_F(PanelTest, ResizingAPanelMovesAndStretchesChildrenByTheirBindings) {
  struct Case {
    FrameBinding binding;
    ZmRect after;  // the child [10, 10, 30, 30] once the panel grows by 40 x 20
  };
  // A side that is bound keeps its distance to that side of the panel. Bound right only, the child
  // moves by 40, from 10..30 to 50..70; bound left and right, its left edge stays and it stretches
  // to 10..70. With no binding it stays where it was, as with left and top.
  const Case cases[] = {
      {kBindLeft | kBindTop, ZmRect(10, 10, 30, 30)},
      {kBindNone, ZmRect(10, 10, 30, 30)},
      {kBindRight | kBindTop, ZmRect(50, 10, 70, 30)},
      {kBindLeft | kBindRight | kBindTop, ZmRect(10, 10, 70, 30)},
      {kBindLeft | kBindBottom, ZmRect(10, 30, 30, 50)},
      {kBindAll, ZmRect(10, 10, 70, 50)},
      {kBindRight | kBindBottom, ZmRect(50, 30, 70, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    InterfacePtr<IControlView> panel = Make(kGenericPanelWidgetBoss, 1, ZmRect(0, 0, 100, 100));
    InterfacePtr<IControlView> child = Make(kStaticTextWidgetBoss, 2, ZmRect(10, 10, 30, 30));
    child->SetFrameBinding(c.binding);
    // The child joins while the panel still measures 100 x 100, so the resize to 140 x 120 is the
    // growth by 40 x 20 that the table assumes.
    InterfacePtr<IPanelControlData>(panel, IID_IPANELCONTROLDATA)->AddWidget(child.get());
    panel->Resize(140, 120);
    EXPECT_EQ(child->GetFrame(), c.after);
    panel->Resize(100, 100);
    EXPECT_EQ(child->GetFrame(), ZmRect(10, 10, 30, 30)) << "shrinking back undoes it";
  }
}

TEST_F(PanelTest, WidgetUtilitiesFindWidgetsNearAndInsideAndPlacePoints) {
  InterfacePtr<IWindow> window = Open(kDialogView);
  IControlView* radio = Widget(kAllPagesRadioWID);
  // Near: the group's own range box first, then up the tree.
  InterfacePtr<IControlView> range(static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(radio, kRangeEditWID)));
  EXPECT_EQ(range.get(), Widget(kRangeEditWID));
  InterfacePtr<IControlView> ok(static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(radio, kOKButtonWidgetID)));
  EXPECT_EQ(ok.get(), Widget(kOKButtonWidgetID));
  // An ID found nowhere in the tree gives null.
  EXPECT_EQ(WidgetUtils::QueryRelatedWidget(radio, 4242), nullptr);
  // Inside: only below the panel.
  IControlView* group = Widget(17);
  EXPECT_EQ(WidgetUtils::QueryNestedWidget(group, kOKButtonWidgetID), nullptr);
  InterfacePtr<IControlView> nested(static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(group, kRangeRadioWID)));
  EXPECT_EQ(nested.get(), Widget(kRangeRadioWID));

  // The two points put the radio button's own origin at (22, 156) in the window: 30 - 22 = 8 and
  // 160 - 156 = 4. The next check goes the other way.
  EXPECT_EQ(WidgetUtils::WindowToView(radio, ZmPoint(30, 160)), ZmPoint(8, 4));
  EXPECT_EQ(WidgetUtils::ViewToWindow(radio, ZmPoint(8, 4)), ZmPoint(30, 160));
  EXPECT_FALSE(WidgetUtils::IsEnabledInHierarchy(Widget(kRangeEditWID)));
  group->Hide();
  EXPECT_FALSE(WidgetUtils::IsShown(radio)) << "visible itself, but inside a hidden group";
  EXPECT_TRUE(radio->IsVisible());
  EXPECT_TRUE(WidgetUtils::GetVisibleBBox(radio).IsEmpty());
  // The group has to be shown again, or the visible box below would be empty as it was just now.
  group->Show();
  // A widget that sticks out of its panel is clipped by it.
  radio->SetFrame(ZmRect(300, 20, 400, 40));
  // The frame is relative to the group, whose origin is at (12, 136) in the window. So 300..400
  // becomes 312..412, cut off at 344, and 20..40 becomes 156..176 in full.
  EXPECT_EQ(WidgetUtils::GetVisibleBBox(radio), ZmRect(312, 156, 344, 176));
}

}  // namespace
}  // namespace ui_widgets_test
