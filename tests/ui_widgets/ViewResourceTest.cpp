// Widgets made from 'VIEW' resources: the tree, each interface's part of the
// resource, a plug-in view's own fields, and refused resources.
#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/core/MemoryStream.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEditBoxAttributes.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITip.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/RsrcSpec.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/ViewFactory.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

using nlohmann::json;

class ViewResourceTest : public UIWidgetsTest {};

// Builds the whole dialog from its resource, then asks single widgets for their interfaces and
// compares what each one holds with the resource's values. The root is created directly here,
// without opening a window.
TEST_F(ViewResourceTest, TheDialogIsBuiltWithEveryInterfaceFedFromItsResource) {
  InterfacePtr<IControlView> root(CreateObject2<IControlView>(RsrcSpec::View(kTestPluginID, kDialogView)));
  ASSERT_TRUE(root);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(DebugAssertions::Recorded().empty()) << DebugAssertions::Recorded().front().fText;
  EXPECT_EQ(root->GetWidgetID(), 100u);
  EXPECT_EQ(root->GetFrame(), ZmRect(0, 0, 360, 236));
  InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Length(), 10);
  // Depth 1 sees only the children; the radio buttons are one level down.
  EXPECT_EQ(panel->FindWidget(kAllPagesRadioWID, 1), nullptr);
  IControlView* radio = panel->FindWidget(kAllPagesRadioWID);
  ASSERT_NE(radio, nullptr);
  // GetBBox gives the radio button's place with its parent's offset included, so moving the group
  // in the resource changes these numbers even if the button's own frame stays the same.
  EXPECT_EQ(radio->GetBBox(), ZmRect(22, 156, 92, 176)) << "the group's offset is added";

  IControlView* name = panel->FindWidget(kNameEditWID);
  InterfacePtr<ITextControlData> nameText(name, IID_ITEXTCONTROLDATA);
  EXPECT_EQ(nameText->GetString(), WideString("Untitled"));
  // The name is literal text and not a key, so it must stay "Untitled" in every locale; the label
  // checked below is the opposite case.
  EXPECT_FALSE(nameText->GetString().IsTranslatable());
  EXPECT_EQ(name->GetFrameBinding(), kBindLeft | kBindRight | kBindTop);
  InterfacePtr<IEditBoxAttributes> attributes(name, IID_IEDITBOXATTRIBUTES);
  EXPECT_EQ(attributes->GetMaxLength(), 40);
  EXPECT_FALSE(attributes->WantsReturnKey());

  InterfacePtr<ITextControlData> label(panel->FindWidget(10), IID_ITEXTCONTROLDATA);
  EXPECT_TRUE(label->GetString().IsKey()) << "texts are keys unless marked otherwise";

  InterfacePtr<IEditBoxLimits> limits(panel->FindWidget(kRowsEditWID), IID_IEDITBOXLIMITS);
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->GetValueKind(), IEditBoxLimits::kInteger);
  EXPECT_EQ(limits->GetMinimum(), 1.0);
  EXPECT_EQ(limits->GetMaximum(), 1000.0);
  EXPECT_TRUE(limits->IsRangeChecking());
  InterfacePtr<ITip> tip(panel->FindWidget(kRowsEditWID), IID_ITIP);
  EXPECT_EQ(tip->GetTipText(ZmPoint()), WideString("How many rows each error shows"));

  InterfacePtr<IStringListControlData> items(panel->FindWidget(kProfileDropDownWID), IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> dropDown(items, IID_IDROPDOWNLISTCONTROLLER);
  // The separator takes up an index of its own: it sits at 2 and counts towards the length of 4.
  // Selection uses the same zero-based indexes, so 0 is the first item.
  EXPECT_EQ(items->Length(), 4);
  EXPECT_TRUE(items->IsSeparator(2));
  EXPECT_EQ(dropDown->GetSelected(), 0);

  InterfacePtr<ITriStateControlData> all(radio, IID_ITRISTATECONTROLDATA);
  EXPECT_TRUE(all->IsSelected());
  // The resource starts with the all-pages button selected and the range field disabled, and both
  // halves of that state are checked.
  EXPECT_FALSE(panel->FindWidget(kRangeEditWID)->IsEnabled());
  EXPECT_EQ(panel->FindWidget(kOKButtonWidgetID)->GetFrameBinding(), kBindRight | kBindBottom);

  // Parents are set all the way up.
  InterfacePtr<IWidgetParent> parent(radio, IID_IWIDGETPARENT);
  // The search starts above the widget itself: the radio button has an IControlView too, yet the
  // answer is the group, 17.
  InterfacePtr<IControlView> group(parent->QueryParentFor<IControlView>());
  EXPECT_EQ(group->GetWidgetID(), 17u);
  // The form that takes an interface ID does not return a typed pointer, so the cast must name the
  // same interface as the ID.
  InterfacePtr<IPanelControlData> outer(static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)));
  EXPECT_EQ(InterfacePtr<IControlView>(outer)->GetWidgetID(), 17u) << "the nearest panel is the group";
}

// Checks the plug-in's view from both sides: first what the resource put into it, then whether its
// ReadWrite can restore what it wrote.
TEST_F(ViewResourceTest, APlugInViewReadsItsOwnFieldsAfterTheHostsAndDrawsItself) {
  InterfacePtr<IControlView> view(CreateObject2<IControlView>(RsrcSpec::View(kTestPluginID, kSwatchView)));
  ASSERT_TRUE(view);
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
  // The fields belong to the test's class and not to IControlView. The cast gives null if the host
  // made some other view for this widget.
  auto* swatch = dynamic_cast<TestSwatchView*>(view.get());
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(swatch->GetWidgetID(), 30u);
  EXPECT_EQ(swatch->GetFrame(), ZmRect(0, 0, 120, 60));
  EXPECT_EQ(swatch->fColumns, 3);
  EXPECT_EQ(swatch->fLabel, WideString("kSwatchLabel"));
  EXPECT_EQ(swatch->GetRsrcPluginID(), kTestPluginID) << "icons come from the resource's own plug-in";
  InterfacePtr<ITestCounter> counter(view, IID_ITESTCOUNTER);
  ASSERT_TRUE(counter);
  // The counter starts at -1, so 42 can only have come from the stream.
  EXPECT_EQ(counter->Get(), 42) << "a plug-in interface reads its interfaceData";

  // Its view is written and read back through the same ReadWrite.
  MemoryStream out;
  // This is the value of kTestSwatchViewImpl, which is local to the fixture's source file; the two
  // must be changed together.
  swatch->ReadWrite(&out, 0x7E10);
  // The copy is made from its class alone, without a view resource, so its column count is 0 until
  // the read below. The 3 expected afterwards therefore comes from the written bytes.
  InterfacePtr<IControlView> copy(static_cast<IControlView*>(::CreateObject(kTestSwatchWidgetBoss, IID_ICONTROLVIEW)));
  MemoryStream in(out.TakeBuffer());
  auto* copied = dynamic_cast<TestSwatchView*>(copy.get());
  copied->ReadWrite(&in, 0x7E10);
  EXPECT_FALSE(in.HasError());
  EXPECT_EQ(copied->fColumns, 3);
  EXPECT_EQ(copied->GetFrame(), swatch->GetFrame());
}

// The swatch reads an int32 and then a string after the host's fields. The first case gives only
// the int32, so the string has no value; the second gives a bool that is left over. Both
// mismatches raise an assertion, but the widget is still returned.
TEST_F(ViewResourceTest, DataThatDoesNotMatchAnImplementationsReadWriteIsReported) {
  struct Case {
    const char* name;
    json data;
    const char* assertion;
  };
  // json::array is spelled out because nlohmann's library turns a braced list of pairs that begin
  // with strings into an object.
  const Case cases[] = {
      {"too few values", json::array({{{"int32", 3}}}), "reads more (or other) values than its resource gives"},
      {"too many values", json::array({{{"int32", 3}}, {{"key", "k"}}, {{"bool", true}}}),
       "reads fewer values than its resource gives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the second case could pass on the assertion raised by the first.
    DebugAssertions::Clear();
    json widget = {{"class", kTestSwatchWidgetBoss}, {"frame", {0, 0, 10, 10}}, {"data", c.data}};
    std::string error;
    InterfacePtr<IControlView> view = layoria::ViewFactory::CreateView(widget, kTestPluginID, "test", &error);
    EXPECT_TRUE(view) << "the widget is made all the same";
    // The leading "test" is the source name given to CreateView, and %s in the pattern stands for
    // the part of the message that differs between the cases.
    EXPECT_TRUE(DebugAssertions::WasRaisedMatching("test: implementation 0x7E10 of interface 0x601 of class 0x7E01 %s"))
        << (DebugAssertions::Recorded().empty() ? "" : DebugAssertions::Recorded().front().fText);
    EXPECT_TRUE(DebugAssertions::WasRaisedMatching(std::string("%s") + c.assertion));
  }
}

TEST_F(ViewResourceTest, MalformedWidgetsAreRefusedWithThePlaceAndNothingIsMade) {
  // A valid check box with just a class and a frame. Most cases change or add one key of it, so
  // the error can be traced to that key.
  const json ok = {{"class", kCheckBoxWidgetBoss}, {"frame", {0, 0, 10, 10}}};
  struct Case {
    const char* name;
    json widget;
    const char* error;
  };
  // Works on a copy, so one case's change does not reach the next.
  auto with = [&](const char* key, json value) {
    json w = ok;
    w[key] = std::move(value);
    return w;
  };
  // Messages give the source name, then a path into the JSON: "/" is the widget itself and
  // "/binding/0" the first entry of its binding list. Some cases expect only a part of the
  // message.
  const Case cases[] = {
      {"no class", {{"frame", {0, 0, 1, 1}}}, "test: /: missing \"class\""},
      {"unknown class", with("class", 0x7777), "test: /class: class 0x7777 is not defined"},
      {"not a widget", with("class", kUIDriverBoss), "has no IControlView"},
      {"no frame", {{"class", kCheckBoxWidgetBoss}}, "test: /: missing \"frame\""},
      {"bad frame", with("frame", {0, 0, 10}), "test: /frame: expected [left, top, right, bottom]"},
      {"inverted frame", with("frame", {10, 0, 0, 10}), "test: /frame: right and bottom must not lie before"},
      {"unknown key", with("colour", 3), "test: /colour: unknown widget key"},
      {"key without interface", with("items", json::array({"a"})), "test: /items: class 0x807 has no interface 0x6A4"},
      {"bad state", with("state", "on"), "test: /state: expected \"selected\", \"unselected\" or \"mixed\""},
      {"bad font", with("font", 9999), "test: /font: no interface font 9999"},
      {"bad binding", with("binding", json::array({"middle"})), "test: /binding/0: unknown binding \"middle\""},
      {"name left in", with("widgetID", "#kFooWID"), "unresolved ID name #kFooWID (compile the resources with lyrc)"},
      {"bad typed value", with("data", json::array({{{"colour", 1}}})), "test: /data/0: unknown value type \"colour\""},
      {"interface data for the view", with("interfaceData", json::array({{{"interface", IID_ICONTROLVIEW}, {"data", json::array()}}})),
       "the view's own values go in \"data\""},
      {"bad child", with("children", json::array({{{"class", kCheckBoxWidgetBoss}}})), "has no interface 0x607"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    InterfacePtr<IControlView> view = layoria::ViewFactory::CreateView(c.widget, kTestPluginID, "test", &error);
    EXPECT_FALSE(view);
    // A substring search, so text before or after the expected part does not matter.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A child's problem names its place in the tree.
  json panel = {{"class", kGenericPanelWidgetBoss}, {"frame", {0, 0, 9, 9}},
                {"children", json::array({ok, with("state", 7)})}};
  // Child 0 is valid and child 1 has the state 7, which gives the path /children/1/state. One bad
  // child is enough for the whole panel to be refused.
  std::string error;
  EXPECT_FALSE(layoria::ViewFactory::CreateView(panel, kTestPluginID, "test", &error));
  EXPECT_NE(error.find("test: /children/1/state: value 7 is out of range"), std::string::npos) << error;
}

// Here the problem is reported through an assertion, since CreateObject2 is given no error string
// to fill. The message shows the plug-in ID in hexadecimal: 0x7E00 is kTestPluginID.
TEST_F(ViewResourceTest, AMissingViewGivesNullAndAnAssertionThatNamesIt) {
  InterfacePtr<IControlView> view(CreateObject2<IControlView>(RsrcSpec::View(kTestPluginID, 999)));
  EXPECT_FALSE(view);
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("CreateObject: view 999 of plug-in 0x7E00: no such view resource%s"));
}

// The locale is switched before the dialog is made and applies until the scoped object is
// destroyed at the end of the test.
TEST_F(ViewResourceTest, TextsAreShownInTheUserInterfaceLocale) {
  // The test texts have a Hebrew translation for the name label only.
  LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
  InterfacePtr<IControlView> root(CreateObject2<IControlView>(RsrcSpec::View(kTestPluginID, kDialogView)));
  ASSERT_TRUE(root);
  InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> label(panel->FindWidget(10), IID_ITEXTCONTROLDATA);
  // GetString returns the stored key, so the translation is done on a copy, just as the swatch
  // does when it draws its label.
  ZmString shown = label->GetString();
  shown.Translate();
  EXPECT_EQ(shown, WideString(u"\u05E9\u05DD:"));
}

}  // namespace
}  // namespace ui_widgets_test
