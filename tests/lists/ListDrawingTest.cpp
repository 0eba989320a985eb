// What the list, its title row and the bordered panel draw: every cell in
// its column under the title row, in the colours of its state, its text at
// the inset (right-aligned in a right-to-left interface, where nothing else
// is mirrored), a separator under every row, and nothing of the rows the
// view does not show.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/InterfaceColors.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

// Expected colours are looked up by the same IDs that the drawing code goes by, so the tests state
// which role a colour plays and not its numbers.
RGBColor Interface(InterfaceColorID id) {
  RGBColor color;
  InterfaceColors::GetInterfaceColor(id, color);
  return color;
}

RGBColor Theme(ThemeColorID id) {
  RGBColor color;
  InterfaceColors::GetThemeColor(id, color);
  return color;
}

// Compares the whole text and gives the first match, or null. The pointer leads into the port's
// own list of operations, so the port must outlive it: callers keep the recording in a local, or
// use the result within the same expression.
const layoria::DrawingOp* FindText(const layoria::RecordingGraphicsPort& port, const std::string& text) {
  for (const layoria::DrawingOp& op : port.GetOps())
    if (op.fKind == layoria::DrawingOp::Kind::kText && op.fText == WideString(text)) return &op;
  return nullptr;
}

// The clip a cell's text was drawn in: the last clip before it.
ZmRect CellClipOf(const layoria::RecordingGraphicsPort& port, const std::string& text) {
  // Stays empty until a clip is met, so a text drawn before the first clip gives an empty
  // rectangle, as does a text that is not found; neither can pass for a real cell.
  ZmRect clip;
  for (const layoria::DrawingOp& op : port.GetOps()) {
    if (op.fKind == layoria::DrawingOp::Kind::kClip) clip = op.fBounds;
    if (op.fKind == layoria::DrawingOp::Kind::kText && op.fText == WideString(text)) return clip;
  }
  return ZmRect();
}

// Returned by value, so the strokes stay good when the recording they come from was a temporary.
std::vector<layoria::DrawingOp> Strokes(const layoria::RecordingGraphicsPort& port) {
  return port.GetOps(layoria::DrawingOp::Kind::kStroke);
}

void ExpectRect(const ZmRect& r, ZmReal left, ZmReal top, ZmReal right, ZmReal bottom) {
  EXPECT_DOUBLE_EQ(r.Left(), left);
  EXPECT_DOUBLE_EQ(r.Top(), top);
  EXPECT_DOUBLE_EQ(r.Right(), right);
  EXPECT_DOUBLE_EQ(r.Bottom(), bottom);
}

class ListDrawingTest : public ListTest {};

TEST_F(ListDrawingTest, TheLastColumnTakesTheRestOfTheListsWidth) {
  // The widths add up to 180 in a list of 300, so the second column runs from 100 to 300 and not
  // to 180. In the names the row comes first: r2c1 is row 2, from 2 * 14 = 28 down to 42.
  OpenList(ListSpec().Widths({100, 80}).Size(300, 100).Rows(5));
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  ExpectRect(CellClipOf(port, "r2c1"), 100, 28, 300, 42);
  ExpectRect(CellClipOf(port, "r0c0"), 0, 0, 100, 14);
  ExpectRect(CellClipOf(port, "r4c0"), 0, 56, 100, 70);
}

TEST_F(ListDrawingTest, ColumnsWiderThanTheListKeepTheirWidths) {
  // Here the widths add up to 440, more than the 300 of the list, so nothing is stretched: the
  // last column starts at 200 + 150 = 350 and ends at 440.
  OpenList(ListSpec().Widths({200, 150, 90}).Size(300, 100).Rows(2).HorizontalBar(true));
  // Unscrolled, the view ends at 300 and the last column would be out of sight. The clips are
  // recorded in content coordinates, so the scrolling does not change the numbers expected below.
  Panorama()->ScrollBy(ZmPoint(200, 0));
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  ExpectRect(CellClipOf(port, "r1c2"), 350, 14, 440, 28);
  ExpectRect(CellClipOf(port, "r1c1"), 200, 14, 350, 28);
}

// The colours and placing of a cell's text, by its state.
struct CellLook {
  const char* fName;
  bool fSelected, fEnabled;
  // The text colour, and then whether the cell gets a fill in the selection's background colour.
  InterfaceColorID fText;
  bool fFilled;
};
// The last entry settles which state wins: a cell that is both selected and disabled keeps the
// selection's text colour and its fill.
const CellLook kLooks[] = {
    {"plain", false, true, kInterfaceText, false},
    {"disabled", false, false, kInterfaceDisabledText, false},
    {"selected", true, true, kInterfaceSelectionText, true},
    {"selected and disabled", true, false, kInterfaceSelectionText, true},
};

TEST_F(ListDrawingTest, ACellDrawsInTheColoursOfItsState) {
  OpenList(ListSpec().Rows(3));
  for (const CellLook& look : kLooks) {
    SCOPED_TRACE(look.fName);
    // GetCell takes the column first, so this is the cell with the text r2c1. The state is set on
    // the cell itself and not through the selector, since drawing reads it from there.
    TableCell& cell = Table()->GetCell(1, 2);
    cell.fSelected = look.fSelected;
    cell.fEnabled = look.fEnabled;
    const layoria::RecordingGraphicsPort port = Record(kListViewWID);
    const layoria::DrawingOp* text = FindText(port, "r2c1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetColor(), Interface(look.fText));
    // LTR: at the inset from the cell's left; the baseline half the row and
    // half the font size (in whole points) down.
    EXPECT_DOUBLE_EQ(text->fX, 105.0);
    EXPECT_DOUBLE_EQ(text->fY, 28 + 7 + 5);
    // Other fills, such as the list's background, are passed over by colour. The one that counts
    // has to cover the whole cell, out to 300 where the last column has been widened.
    int32 selectionFills = 0;
    for (const layoria::DrawingOp& fill : port.GetOps(layoria::DrawingOp::Kind::kFill)) {
      if (fill.GetColor() != Interface(kInterfaceSelectionBackground)) continue;
      ++selectionFills;
      ExpectRect(fill.fBounds, 100, 28, 300, 42);
    }
    EXPECT_EQ(selectionFills, look.fFilled ? 1 : 0);
  }
}

TEST_F(ListDrawingTest, LongTextIsShortenedToItsCell) {
  OpenList(ListSpec().Rows(1));
  Table()->GetCell(0, 0).fText = ZmString("Adobe Garamond Premier Pro Semibold Italic", ZmString::kNoTranslate);
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  const std::vector<WideString> texts = port.GetTexts();
  // The shortened text is not known beforehand, so it is found by the ellipsis at its end. The
  // test for an empty text comes first because back() needs at least one character.
  const auto shortened = std::find_if(texts.begin(), texts.end(), [](const WideString& t) {
    return !t.empty() && t.GetUTF16().back() == DrawStringUtils::kEllipsis;
  });
  ASSERT_NE(shortened, texts.end());
  const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  // The first column is 100 wide and the text starts 5 in, which leaves 95; the small allowance
  // takes up rounding in the summed widths.
  EXPECT_LE(DrawStringUtils::GetStringWidth(*shortened, font), 95.0 + 1e-6);
}

TEST_F(ListDrawingTest, KeysInCellsAreTranslatedWhenDrawn) {
  OpenList(ListSpec().Rows(1));
  // Made without kNoTranslate, unlike the texts the fixture fills in, so the string counts as a
  // key and the drawing has to look it up.
  Table()->GetCell(0, 0).fText = ZmString("kListsTestStatusMissing");
  EXPECT_TRUE(FindText(Record(kListViewWID), "Missing"));
}

TEST_F(ListDrawingTest, EveryRowHasASeparatorUnderIt) {
  // Four rows take 56 of the 100 points, so the lines lie at 14, 28, 42 and 56. The last row has
  // one too, and the empty space below it has none.
  OpenList(ListSpec().Size(300, 100).Rows(4));
  const std::vector<layoria::DrawingOp> strokes = Strokes(Record(kListViewWID));
  ASSERT_EQ(strokes.size(), 4u);
  for (size_t r = 0; r < strokes.size(); ++r) {
    SCOPED_TRACE(r);
    // A horizontal line has bounds of no height, hence the same top and bottom; it spans the whole
    // list and not a single column.
    ExpectRect(strokes[r].fBounds, 0, (r + 1) * 14.0, 300, (r + 1) * 14.0);
    EXPECT_EQ(strokes[r].GetColor(), Theme(kThemeListRowSeparator));
    EXPECT_DOUBLE_EQ(strokes[r].fLineWidth, 0.0);
  }
}

TEST_F(ListDrawingTest, AnEmptyTableDrawsOnlyTheBackground) {
  OpenList(ListSpec().Rows(0));
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  const std::vector<layoria::DrawingOp> paints = port.GetPaints();
  // One paint in all, so neither a separator nor a cell is drawn when there are no rows.
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].fKind, layoria::DrawingOp::Kind::kFill);
  EXPECT_EQ(paints[0].GetColor(), Interface(kInterfacePaletteBackground));
  ExpectRect(paints[0].fBounds, 0, 0, 300, 100);
}

TEST_F(ListDrawingTest, AHiddenListDrawsNothing) {
  OpenList(ListSpec().Rows(3));
  // Hidden after the list is open and filled, so there would be rows to draw if the view did not
  // check its visibility.
  Widget(kListViewWID)->Hide();
  EXPECT_TRUE(Record(kListViewWID).GetPaints().empty());
}

TEST_F(ListDrawingTest, OnlyTheRowsInViewAreDrawnAndTheyFollowTheScrollPosition) {
  OpenList(ListSpec().Widths({100, 80}).Size(300, 100).Rows(1000));
  Panorama()->ScrollTo_neg(ZmPoint(0, -140));  // row 10 at the top
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  std::vector<std::string> texts;
  for (const WideString& t : port.GetTexts()) texts.push_back(t.GetUTF8String());
  // Rows 10 to 17 show (the eighth only in part); each cell's text once.
  EXPECT_EQ(texts.size(), 16u);
  // The order of the texts is row by row, with the columns from left to right within a row: 8 rows
  // of 2 cells give the 16 texts.
  EXPECT_EQ(texts.front(), "r10c0");
  EXPECT_EQ(texts.back(), "r17c1");
  const layoria::DrawingOp* top = FindText(port, "r10c0");
  ASSERT_TRUE(top);
  // Device bounds include the scrolling. Row 10 starts at 140 in the content, which the scroll
  // position of 140 brings to 0, so the baseline lies at 7 + 5 = 12 from the top of the view.
  EXPECT_DOUBLE_EQ(top->fDeviceBounds.Top() + DrawStringUtils::GetFontAscent(top->fFont), 12.0);
}

TEST_F(ListDrawingTest, AColumnOfNoWidthShowsNothingAndMovesNothing) {
  OpenList(ListSpec().Widths({100, 0, 80}).Rows(3));
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  EXPECT_FALSE(FindText(port, "r1c1"));
  const layoria::DrawingOp* next = FindText(port, "r1c2");
  ASSERT_TRUE(next);
  // The column of no width adds nothing to the offset: the third column starts at 100 + 0 and its
  // text 5 further in.
  EXPECT_DOUBLE_EQ(next->fX, 105.0);
  // The content is as wide as the columns' own widths, 100 + 0 + 80, even though the last one is
  // drawn out to the list's edge.
  EXPECT_DOUBLE_EQ(Panorama()->GetBounds().Width(), 180.0);
}

TEST_F(ListDrawingTest, TheTitlesStartAtTheInsetByTheirJustification) {
  OpenList(ListSpec().Widths({100, 80, 60}).TitleJustifications({kJustifyLeft, kJustifyCenter, kJustifyRight}));
  const layoria::RecordingGraphicsPort port = Record(kTitleWID);
  const InterfaceFontInfo bold = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  // Measured in the bold font because the titles are drawn in it; the dialog font would give other
  // widths and so other positions.
  auto width = [&](const char* t) { return DrawStringUtils::GetStringWidth(WideString(t), bold); };
  const layoria::DrawingOp* left = FindText(port, "Title 0");
  const layoria::DrawingOp* centre = FindText(port, "Title 1");
  const layoria::DrawingOp* right = FindText(port, "Title 2");
  ASSERT_TRUE(left && centre && right);
  EXPECT_DOUBLE_EQ(left->fX, 5.0);
  // The inset is added before the justification. Column 1 starts at 100, so its title is centred
  // in the 80 points from 105; column 2 starts at 180, so its title ends at 185 + 60 = 245.
  EXPECT_NEAR(centre->fX, 105 + (80 - width("Title 1")) * 0.5, 1e-9);
  EXPECT_NEAR(right->fX, 185 + 60 - width("Title 2"), 1e-9);
  // The title row is 20 high: half of that, then 5 more down to the baseline.
  EXPECT_DOUBLE_EQ(left->fY, 10 + 5);
  EXPECT_EQ(left->GetColor(), Interface(kInterfaceText));
  EXPECT_EQ(left->fFont.GetFontID(), kDialogWindowBoldFont);

  const std::vector<layoria::DrawingOp> fills = port.GetOps(layoria::DrawingOp::Kind::kFill);
  ASSERT_FALSE(fills.empty());
  // The background has to be the first fill, or it would cover what was drawn before it.
  EXPECT_EQ(fills[0].GetColor(), Interface(kInterfacePaletteBackground));
  const std::vector<layoria::DrawingOp> lines = Strokes(port);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].GetColor(), Interface(kInterfaceFrame));
  // One line runs along the bottom of the row, a point above its lower edge at 20.
  ExpectRect(lines[0].fBounds, -0.5, 19, 299, 19);

  Widget(kTitleWID)->Disable();
  // The recording is a temporary that lasts to the end of this statement, so the colour must be
  // read within it.
  EXPECT_EQ(FindText(Record(kTitleWID), "Title 0")->GetColor(), Interface(kInterfaceDisabledText));
}

TEST_F(ListDrawingTest, RightToLeftAlignsCellTextsRightAndMirrorsNothingElse) {
  // The locale is chosen before the list is opened, so that the list is built and drawn under a
  // right-to-left interface.
  StartHost("he_IL");
  OpenList(ListSpec().Widths({100, 80}).Size(300, 100).Rows(3));
  const layoria::RecordingGraphicsPort port = Record(kListViewWID);
  const layoria::DrawingOp* text = FindText(port, "r2c1");
  ASSERT_TRUE(text);
  // The right end of the text is checked, not its start: 300 less the inset of 5. The clip below
  // is the same as in a left-to-right interface, so the columns have not changed sides.
  EXPECT_NEAR(text->fX + text->fTextWidth, 300 - 5, 1e-9);
  ExpectRect(CellClipOf(port, "r2c1"), 100, 28, 300, 42);
  const layoria::DrawingOp* first = FindText(port, "r0c0");
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->fX + first->fTextWidth, 100 - 5, 1e-9);
  // The separators reach a step further.
  for (const layoria::DrawingOp& stroke : Strokes(port)) EXPECT_DOUBLE_EQ(stroke.fBounds.Right(), 315.0);
  // The titles stay left-based.
  EXPECT_DOUBLE_EQ(FindText(Record(kTitleWID), "Title 1")->fX, 105.0);
}

TEST_F(ListDrawingTest, TheBorderedPanelDrawsItsBottomLeftAndRightEdges) {
  // The inner panel is 100 by 60 points. Its lines run half a point inside its edges, which gives
  // 0.5, 99.5 and 59.5 in its own coordinates.
  OpenJSON(R"({"class": )" + std::to_string(kGenericPanelWidgetBoss) +
           R"(, "widgetID": 1, "frame": [0, 0, 120, 80], "children": [{"class": )" +
           std::to_string(kS4SPPanelWithBorderWidgetBoss) + R"(, "widgetID": 2, "frame": [10, 10, 110, 70]}]})");
  const std::vector<layoria::DrawingOp> strokes = Strokes(Record(2));
  // Two strokes for three edges: the bottom and left share one path and one colour, the right edge
  // has its own. The top gets none.
  ASSERT_EQ(strokes.size(), 2u);
  // Bottom right, bottom left, top left; then top right, bottom right.
  ASSERT_EQ(strokes[0].fPath.size(), 3u);
  EXPECT_EQ(strokes[0].fPath[0].fPoints[0], ZmPoint(99.5, 59.5));
  EXPECT_EQ(strokes[0].fPath[1].fPoints[0], ZmPoint(0.5, 59.5));
  EXPECT_EQ(strokes[0].fPath[2].fPoints[0], ZmPoint(0.5, 0.5));
  EXPECT_EQ(strokes[0].GetColor(), Interface(kInterfaceShadow));
  ASSERT_EQ(strokes[1].fPath.size(), 2u);
  EXPECT_EQ(strokes[1].fPath[0].fPoints[0], ZmPoint(99.5, 0.5));
  EXPECT_EQ(strokes[1].fPath[1].fPoints[0], ZmPoint(99.5, 59.5));
  EXPECT_EQ(strokes[1].GetColor(), Interface(kInterfaceWhite));
  EXPECT_DOUBLE_EQ(strokes[1].fOpacity, 1.0);

  // A context that only measures has nothing to draw on.
  DebugAssertions::Clear();
  // Built from a frame alone, without a port, so Draw finds no surface and has to report it.
  GraphicsContext measuring(Widget(2)->GetLocalFrame());
  Widget(2)->Draw(&measuring);
  EXPECT_TRUE(DebugAssertions::WasRaised("Penwork failed to get surface pointer"));
}

// Parts that are missing are named, and the drawing goes without them.
struct MissingPart {
  const char* fName;
  std::string fWidget;  // the children of a panel, as JSON
  // The child that is drawn, which has to be one of the widgets in the JSON above.
  WidgetID fDrawn;
  const char* fAssertion;
};

TEST_F(ListDrawingTest, MissingPartsAreReported) {
  const std::string title = std::to_string(kS4SPMultiColumnTitleWidgetBoss);
  const std::string view = std::to_string(kS4SPMultiColumnListViewWidgetBoss);
  const std::string panel = std::to_string(kGenericPanelWidgetBoss);
  // The first title row has no data, so its list ID stays at -1. The second finds a widget under
  // ID 3, but a plain panel without the column attributes. The third is a list view whose parent
  // is a plain panel, so the attributes it looks for in the list are not there.
  const MissingPart cases[] = {
      {"a title row naming no list",
       "[{\"class\": " + title + ", \"widgetID\": 10, \"frame\": [0, 0, 100, 20]}]", 10,
       "theList is Null at CS4SPMultiColumnTitleView::Draw"},
      {"a title row naming a widget that is no list",
       "[{\"class\": " + title + ", \"widgetID\": 10, \"frame\": [0, 0, 100, 20], \"interfaceData\": [{\"interface\": " +
           std::to_string(IID_IS4SPMULTICOLUMNTITLEATTR) + ", \"data\": [{\"int32\": 3}]}]}, {\"class\": " + panel +
           ", \"widgetID\": 3, \"frame\": [0, 20, 100, 40]}]",
       10, "IID_IS4SPMULTICOLUMNATTR is Null at CS4SPMultiColumnTitleView::Draw"},
      {"a list view outside a list", "[{\"class\": " + view + ", \"widgetID\": 12, \"frame\": [0, 0, 100, 50]}]", 12,
       "IS4SPMultiColumnListAttr is Null at CS4SPMultiColumnListView::SetupScrollBarConnections"},
  };
  for (const MissingPart& c : cases) {
    SCOPED_TRACE(c.fName);
    // Each case must raise its own assertion; one left from the case before could not be told from
    // it.
    DebugAssertions::Clear();
    OpenJSON("{\"class\": " + panel + ", \"widgetID\": 1, \"frame\": [0, 0, 200, 100], \"children\": " + c.fWidget + "}");
    const layoria::RecordingGraphicsPort port = Record(c.fDrawn);
    EXPECT_TRUE(DebugAssertions::WasRaised(c.fAssertion));
  }
  // A list view on its own has no content to scroll.
  DebugAssertions::Clear();
  // This works on the window that the last case opened, so the lone list view has to stay last in
  // the table. The bounds are asked for just when a panorama was found.
  EXPECT_TRUE(Panorama() == nullptr || Panorama()->GetBounds().IsEmpty());
  EXPECT_TRUE(DebugAssertions::WasRaised("IS4SPMultiColumnAttr is Null a tCS4SPMultiColumnPanorama::GetBounds()"));
}

}  // namespace
}  // namespace liststest
