// The info box's lines: each detail of the selected record as its bold label
// and ": ", the value wrapped to the box (the first line narrowed by the
// label, later lines starting at the left edge), line breaks in a value,
// words too long for a line, the break string of the text view's boss, and
// how the lines are drawn in both directions. The record comes from a panel
// data of the tests' own (views/infobox.json), so that any detail can be
// shown.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/ILineBreaker.h"
#include "host/ui/IStringData.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/LMControlView.h"
#include "host/ui/XGMOwnerDrawnStaticMultiLineTextView.h"
#include "layoria/core/Application.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "preflightui/source/panel/IPreflightUIInfoBoxLineBreakData.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "tests/support/Install.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace paneltest {
namespace {

using layoria::DrawingOp;
using layoria::RecordingGraphicsPort;

constexpr PluginID kInfoBoxTestsPluginID = 0x7F40;
constexpr ImplementationID kTestPanelDataImpl = 0x7F50;
constexpr RsrcID kInfoBoxView = 400;
constexpr RsrcID kBreakStringView = 401;  // its text view carries a break string

// Panel data of the tests: a results tree made by hand and the record it
// calls selected. The rest of the panel's model is not needed here.
class TestPanelData final : public CZmUnknown<IPreflightUIPanelData> {
public:
  explicit TestPanelData(IZmUnknown* boss) : CZmUnknown<IPreflightUIPanelData>(boss) {}

  uint32 GetProcessID() const override { return 0; }
  void SetProcessID(uint32) override {}
  uint32 GetProcessStamp() const override { return 0; }
  void SetProcessStamp(uint32) override {}
  IDocument* GetDocument() const override { return nullptr; }
  void SetDocument(IDocument*) override {}
  IDocumentPresentation* GetFrontPresentation() const override { return nullptr; }
  void SetFrontPresentation(IDocumentPresentation*) override {}
  IPreflightProcess* QueryProcess() const override { return nullptr; }
  bool HasResults() const override { return fResults != nullptr; }
  IPreflightResults* QueryResults() override {
    if (fResults) fResults->AddRef();
    return fResults.get();
  }
  PreflightRecordID GetSelectedRecordID() override { return fSelected; }
  uint32 GetMaxRowsPerError() const override { return kPreflightUIUnlimitedRowsPerError; }
  void SetMaxRowsPerError(int32) override {}
  void RebuildRecordKeys() override {}
  PreflightRecordID GetRecordIDForNode(const NodeID&) const override { return kInvalidPreflightRecordID; }
  NodeID_rv GetNodeForRecordID(PreflightRecordID) const override { return NodeID(); }
  PreflightRecordID GetRecordIDForKey(const WideString&) const override { return kInvalidPreflightRecordID; }
  WideString GetKeyForRecordID(PreflightRecordID) const override { return WideString(); }

  // One problem with |details| under the root; selected unless told not to be.
  void Show(const std::vector<PreflightDetail>& details, bool selected = true) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    fResults.reset(engine->CreateResults());
    PreflightResultRecord record(kPreflightErrorInstanceRecord, ZmString("Problem", ZmString::kNoTranslate),
                                 ZmString("kNothingToDo"), WideString("problem"));
    for (const PreflightDetail& detail : details) record.AddDetail(detail.fLabel, detail.fValue);
    const PreflightRecordID id = fResults->AddChild(fResults->GetRootRecordID(), record);
    fSelected = selected ? id : kInvalidPreflightRecordID;
  }

private:
  InterfacePtr<IPreflightResults> fResults;
  PreflightRecordID fSelected = kInvalidPreflightRecordID;
};

PreflightDetail Pair(const std::string& label, const std::string& value) {
  return {ZmString(label, ZmString::kNoTranslate), ZmString(value, ZmString::kNoTranslate)};
}

ZmReal Regular(const std::string& text) {
  return DrawStringUtils::GetStringWidth(WideString(text), InterfaceFonts::GetFont(kDialogWindowFont));
}
// A label's width as the breaker keeps it: whole points.
int32 BoldLabel(const std::string& label) {
  return static_cast<int32>(
      DrawStringUtils::GetStringWidth(WideString(label + ": "), InterfaceFonts::GetFont(kDialogWindowBoldFont)));
}

// What the breaker made: each line with its bold run.
struct Line {
  std::string fText;
  int32 fBoldChars = 0;
  double fBoldWidth = 0.0;
  double fWidth = 0.0;

  // The line with its bold run between "**": "**Font: **Padlock Sans".
  std::string Marked() const {
    if (fBoldChars <= 0) return fText;
    const WideString text(fText);
    return "**" + text.Substring(0, fBoldChars).GetUTF8String() + "**" + text.Substring(fBoldChars).GetUTF8String();
  }
};

class PanelInfoBoxTest : public testsupport::ViewsTest {
protected:
  PanelInfoBoxTest() : ViewsTest("panel", kInfoBoxTestsPluginID, {.fWithPlugIn = true}) {}

  void HostStarted() override {
    testsupport::Install<TestPanelData>(App().GetObjectModel(), kInfoBoxTestsPluginID, kTestPanelDataImpl);
    ViewsTest::HostStarted();
  }
  void HostStopping() override {
    fWindow.reset();
    ViewsTest::HostStopping();
  }

  // Opens |view| and shows |details| as the selected problem.
  void Open(RsrcID view, const std::vector<PreflightDetail>& details, bool selected = true) {
    fWindow = testsupport::OpenView(kInfoBoxTestsPluginID, view, "Info box", fLocale);
    ASSERT_TRUE(fWindow);
    InterfacePtr<IPreflightUIPanelData> data(Widget(1), IID_IPREFLIGHTUIPANELDATA);
    ASSERT_TRUE(data);
    static_cast<TestPanelData*>(data.get())->Show(details, selected);
  }

  IControlView* Text() const { return Widget(0x20B71); }

  std::vector<Line> Break(ZmReal width, const std::string& ownText = "") {
    InterfacePtr<ILineBreaker> breaker(Text(), IID_ILINEBREAKER);
    InterfacePtr<IPreflightUIInfoBoxLineBreakData> bold(Text(), IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA);
    EXPECT_TRUE(breaker && bold);
    if (!breaker || !bold) return {};
    breaker->CreateLineBreaks(WideString(ownText), width, InterfaceFonts::GetFont(kDialogWindowFont));
    std::vector<Line> lines;
    for (int32 i = 0; i < breaker->GetNumLines(); ++i) {
      Line line{breaker->GetNthLine(i).GetUTF8String(), 0, 0.0, breaker->GetNthLineSize(i).fWidth};
      if (i < bold->GetNumBoldEntries()) {
        line.fBoldChars = bold->GetNthBoldChar(i);
        line.fBoldWidth = bold->GetNthBoldCharSize(i);
      }
      lines.push_back(line);
    }
    return lines;
  }

  static std::vector<std::string> Marked(const std::vector<Line>& lines) {
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.Marked());
    return texts;
  }

  std::string fLocale = "en_US";
  InterfacePtr<IWindow> fWindow;
};

// The value is wrapped at the places where a line may end, as far as each
// line's room allows: the first line has the box's width less its label,
// every later line the same room, starting at the left edge. Breaks in the
// value end a line (a pair of them, either way round, is one break; two
// line feeds leave an empty line), a word longer than the room is cut where
// the room ends, and an empty value is one empty line without its label.
TEST_F(PanelInfoBoxTest, EachValueIsWrappedToTheRoomItsLabelLeaves) {
  const std::string word = "abcd ";
  const std::string x10(10, 'x');
  const std::string narrowThenWide = std::string(60, 'i') + "WWWW";
  struct Case {
    const char* fName;
    std::vector<PreflightDetail> fDetails;
    ZmReal fRoom;                     // the width beside the first label
    std::vector<std::string> fLines;  // bold between "**"
  };
  const Case cases[] = {
      {"a short value", {Pair("Profile", "Basic")}, 300, {"**Profile: **Basic"}},
      {"a wrapped value", {Pair("Label", "abcd abcd abcd abcd abcd")}, Regular(word + word) + 1,
       {"**Label: **abcd abcd ", "abcd abcd ", "abcd"}},
      {"carriage return and line feed", {Pair("Label", "one\r\ntwo")}, 300, {"**Label: **one", "two"}},
      {"line feed and carriage return", {Pair("Label", "one\n\rtwo")}, 300, {"**Label: **one", "two"}},
      {"a carriage return alone", {Pair("Label", "one\rtwo")}, 300, {"**Label: **one", "two"}},
      {"two line feeds", {Pair("Label", "one\n\ntwo")}, 300, {"**Label: **one", "", "two"}},
      {"two pairs of breaks", {Pair("Label", "one\r\n\r\ntwo")}, 300, {"**Label: **one", "", "two"}},
      {"a word longer than a line", {Pair("Label", std::string(25, 'x'))}, Regular(x10) + 0.5,
       {"**Label: **" + x10, x10, "xxxxx"}},
      // Near the room, a cut goes one character at a time: taken in
      // proportion, the wide letters at the end would cut too much.
      {"a word that nearly fits", {Pair("Label", narrowThenWide + "WW")}, Regular(narrowThenWide) + 0.5,
       {"**Label: **" + narrowThenWide, "WW"}},
      {"an empty value", {Pair("Label", "")}, 300, {""}},
      {"two details", {Pair("Font", "Padlock Sans"), Pair("Size", "12 pt")}, 300,
       {"**Font: **Padlock Sans", "**Size: **12 pt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    Open(kInfoBoxView, c.fDetails);
    const int32 labelWidth = BoldLabel(c.fDetails.front().fLabel.GetUTF8String());
    const ZmReal width = c.fRoom + labelWidth;
    const std::vector<Line> lines = Break(width);
    EXPECT_EQ(Marked(lines), c.fLines);

    // A labelled line is as wide as its label (in whole points) and its
    // text; every other line fits the room beside the first label.
    for (const Line& line : lines) {
      if (line.fBoldChars > 0) {
        const WideString text(line.fText);
        const std::string label = text.Substring(0, line.fBoldChars - 2).GetUTF8String();
        EXPECT_EQ(line.fBoldWidth, BoldLabel(label)) << line.fText;
        EXPECT_NEAR(line.fWidth, line.fBoldWidth + Regular(text.Substring(line.fBoldChars).GetUTF8String()), 1e-6)
            << line.fText;
      } else {
        EXPECT_EQ(line.fBoldWidth, 0.0) << line.fText;
        EXPECT_LE(line.fWidth, c.fRoom + 1e-6) << line.fText;
      }
      EXPECT_LE(line.fWidth, width + 1e-6) << line.fText;
    }
  }
}

// Labels and values are translated before they are measured.
TEST_F(PanelInfoBoxTest, LabelsAndValuesAreShownTranslated) {
  Open(kInfoBoxView, {{ZmString("kPreflightUIInfoLabel"), ZmString("kPreflightButtonOn")}});
  const std::vector<Line> lines = Break(300);
  const std::string label = ZmString::Translated(WideString("kPreflightUIInfoLabel")).GetUTF8String();
  const std::string value = ZmString::Translated(WideString("kPreflightButtonOn")).GetUTF8String();
  ASSERT_NE(label, "kPreflightUIInfoLabel");
  EXPECT_EQ(Marked(lines), std::vector<std::string>{"**" + label + ": **" + value});
}

// Where the text view's boss carries a break string, a cut line backs off
// to the end of that string rather than to where Unicode lets it end.
TEST_F(PanelInfoBoxTest, ABreakStringDecidesWhereACutLineEnds) {
  struct Case {
    RsrcID fView;
    const char* fBreakString;
    std::vector<std::string> fLines;
  };
  const Case cases[] = {{kInfoBoxView, "", {"**Label: **aa|bb cc ", "dd"}},
                        {kBreakStringView, "|", {"**Label: **aa|", "bb cc dd"}},
                        {kBreakStringView, "", {"**Label: **aa|bb cc ", "dd"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("break string \"") + c.fBreakString + "\"");
    Open(c.fView, {Pair("Label", "aa|bb cc dd")});
    if (InterfacePtr<IStringData> breakString(Text(), IID_ISTRINGDATA); breakString)
      breakString->Set(WideString(c.fBreakString));
    EXPECT_EQ(Marked(Break(BoldLabel("Label") + Regular("aa|bb cc d") + 0.5)), c.fLines);
  }
}

// Without a selected record the box is the host's multi-line text: its own
// text broken as the host breaks it, nothing bold.
TEST_F(PanelInfoBoxTest, WithoutASelectedRecordTheHostBreaksTheViewsOwnText) {
  Open(kInfoBoxView, {Pair("Label", "value")}, /*selected=*/false);
  const std::vector<Line> lines = Break(300, "first\nsecond");
  EXPECT_EQ(Marked(lines), (std::vector<std::string>{"first", "second"}));
  InterfacePtr<IPreflightUIInfoBoxLineBreakData> bold(Text(), IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA);
  EXPECT_EQ(bold->GetNumBoldEntries(), 0);
}

// A box with no room still makes lines (one character each) and says so.
TEST_F(PanelInfoBoxTest, ABoxWithoutRoomAssertsAndStillBreaks) {
  Open(kInfoBoxView, {Pair("L", "abc")});
  DebugAssertions::Clear();
  EXPECT_EQ(Marked(Break(0)), (std::vector<std::string>{"**L: **a", "b", "c"}));
  EXPECT_TRUE(DebugAssertions::WasRaised("CreateLineBreaks - I need some room!"));
}

// Drawn, a line's label is bold text in the emphasis colour and the rest
// regular text in the text colour just after it; right to left the lines
// end at the box's right edge, the label at the right of its line and the
// value before it. The box is filled with its background colour.
TEST_F(PanelInfoBoxTest, TheLabelIsDrawnBoldAtTheStartOfItsLineInEitherDirection) {
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    fLocale = locale;
    StartHost(locale);
    Open(kInfoBoxView, {Pair("Font", "Padlock Sans")});
    IControlView* text = Text();
    RecordingGraphicsPort port;
    {
      GraphicsContext context(&port, text->GetLocalFrame());
      text->Draw(&context);
    }
    const auto fills = port.GetOps(DrawingOp::Kind::kFill);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().GetColor(), LMControlView::InterfaceColor(kInterfacePaletteBackground));

    const auto texts = port.GetOps(DrawingOp::Kind::kText);
    ASSERT_EQ(texts.size(), 2u);
    const DrawingOp& label = texts[0];
    const DrawingOp& value = texts[1];
    EXPECT_EQ(label.fText.GetUTF8String(), "Font: ");
    EXPECT_EQ(label.fFont.GetFontID(), kDialogWindowBoldFont);
    EXPECT_EQ(label.GetColor(), LMControlView::InterfaceColor(kInterfaceSelectionText));
    EXPECT_EQ(value.fText.GetUTF8String(), "Padlock Sans");
    EXPECT_EQ(value.fFont.GetFontID(), kDialogWindowFont);
    EXPECT_EQ(value.GetColor(), LMControlView::InterfaceColor(kInterfaceText));

    const ZmReal inset = XGMOwnerDrawnStaticMultiLineTextView::kTextInset;
    const ZmReal boldWidth = BoldLabel("Font");
    const ZmReal lineWidth = boldWidth + Regular("Padlock Sans");
    if (std::string(locale) == "en_US") {
      EXPECT_NEAR(label.fBounds.Left(), inset, 1e-6);
      EXPECT_NEAR(value.fBounds.Left(), inset + boldWidth, 1e-6);
    } else {
      const ZmReal lineStart = text->GetFrame().Width() - inset - lineWidth;
      EXPECT_NEAR(value.fBounds.Left(), lineStart, 1e-6);
      EXPECT_NEAR(label.fBounds.Left(), lineStart + lineWidth - boldWidth, 1e-6);
    }
    EXPECT_EQ(label.fBounds.Top(), value.fBounds.Top());
  }
}

}  // namespace
}  // namespace paneltest
