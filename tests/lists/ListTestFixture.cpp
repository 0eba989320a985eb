/*
 * Builds a whole multi-column list in a window and gives the tests direct access to its parts.
 * OpenList writes the widgets and their stream data as JSON, OpenJSON turns that into views and
 * opens the window, and then the table is filled. The getters look a widget up by ID at each call,
 * so a window holding it must be open first. Observers add to one shared log, which is emptied at
 * set-up, after a list is opened and whenever it is taken. Persist and Record call a part's stream
 * function or a widget's Draw directly.
 */
#include "tests/lists/ListTestFixture.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "host/core/ISubject.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/Boss.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/ViewFactory.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"
#include "tests/support/Install.h"

namespace liststest {

namespace {
// Needed just to install the observer; Observe creates it by its boss ID.
constexpr ImplementationID kTestObserverImpl = 0x7E70;
}  // namespace

// The arguments are column, then row, but the text names the row first: CellText(1, 2) is r2c1.
std::string CellText(int32 column, int32 row) { return "r" + std::to_string(row) + "c" + std::to_string(column); }

std::vector<std::string>& Log() {
  // Built at the first call and shared by all tests in the process, so entries would carry over if
  // nobody cleared it.
  static std::vector<std::string> log;
  return log;
}

void TestObserver::Update(ChangeID change, ISubject*, ProtocolID protocol, void*) {
  std::ostringstream entry;
  // Hex and uppercase stay in force for both numbers. Change 0x9C01 under protocol 0x9C08 becomes
  // "0x9C01 on 0x9C08", the form the tests compare with.
  entry << std::hex << std::uppercase << "0x" << change << " on 0x" << protocol;
  Log().push_back(entry.str());
}

void ListTest::SetUp() {
  Log().clear();
  ViewsTest::SetUp();
}

void ListTest::HostStarted() {
  // Installed before the base goes on, so the observer's implementation is there for whatever
  // follows.
  testsupport::Install<TestObserver>(App().GetObjectModel(), kListTestsPluginID, kTestObserverImpl);
  ViewsTest::HostStarted();
}

void ListTest::HostStopping() {
  // Observers go before the windows that hold the widgets they are attached to, and both go before
  // the host stops.
  fObservers.clear();
  fWindows.clear();
  ViewsTest::HostStopping();
}

InterfacePtr<IControlView> ListTest::OpenJSON(const std::string& widgetJSON) {
  std::string error;
  InterfacePtr<IControlView> root =
      layoria::ViewFactory::CreateView(nlohmann::json::parse(widgetJSON), kListTestsPluginID, "list test", &error);
  // A view that could not be made fails the test with the factory's reason, and the caller gets
  // null.
  EXPECT_TRUE(root) << error;
  if (!root) return root;
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(root.get(), ZmString("List", ZmString::kNoTranslate)));
  if (window) window->Open();
  // Keeps the window until the host stops, also when the caller drops the returned view.
  fWindows.push_back(window);
  return root;
}

void ListTest::OpenList(const ListSpec& spec) {
  using nlohmann::json;
  // The same order as the part's stream: the inset of 5, three 16-bit values, the number of
  // columns. The count is taken from the widths, so it matches the columns appended below.
  json columns = json::array({{{"int32", 5}}, {{"int16", 0}}, {{"int16", 0}}, {{"int16", 0}},
                              {{"int32", static_cast<int32>(spec.fWidths.size())}}});
  for (size_t c = 0; c < spec.fWidths.size(); ++c) {
    // A spec may give fewer justifications than columns; the rest get the value 5.
    const int16 justification = c < spec.fTitleJustifications.size() ? spec.fTitleJustifications[c] : 5;
    // Seven values per column, appended flat to the same array, as the stream has no nesting.
    for (json value : {json{{"int32", spec.fWidths[c]}}, json{{"text", "Title " + std::to_string(c)}},
                       json{{"int32", 258}}, json{{"int16", justification}}, json{{"int32", 257}},
                       json{{"int16", 0}}, json{{"int16", 0}}})
      columns.push_back(value);
  }
  // The horizontal bar comes before the vertical one, both in the flags and in the IDs. The IDs
  // are written even when a flag is 0.
  const json list = json::array({{{"int32", kListViewWID}}, {{"int32", 0}}, {{"int32", spec.fRowHeight}},
                                 {{"int16", spec.fHorizontalBar ? 1 : 0}}, {{"int16", spec.fVerticalBar ? 1 : 0}},
                                 {{"int32", kHorizontalBarWID}}, {{"int32", kVerticalBarWID}}, {{"int16", 0}},
                                 {{"int16", 0}}});
  const json selector = json::array({{{"int16", spec.fMultiple ? 1 : 0}}, {{"int16", 1}}, {{"int16", 1}}, {{"int16", 0}}});
  auto bar = [](WidgetID id, ZmReal l, ZmReal t, ZmReal r, ZmReal b) {
    return json{{"class", kScrollBarWidgetBoss}, {"widgetID", id}, {"frame", {l, t, r, b}},
                {"interfaceData", {{{"interface", IID_ISCROLLBARDATA},
                                    {"data", {{{"int32", 0}}, {{"int32", 100}}, {{"int32", 0}}, {{"int32", 10}},
                                              {{"int32", 1}}, {{"int32", 10}}}}}}}};
  };
  const ZmReal w = spec.fWidth, h = spec.fHeight;
  // The title row takes the top 20 points, the list the w by h below it, and the bars 15 points on
  // the right and at the bottom. A list of 300 by 100 thus needs a root of 315 by 135. Child
  // frames count from their parent, so the list view starts at 0, 0 again.
  const json root = {
      {"class", kGenericPanelWidgetBoss},
      {"widgetID", kRootWID},
      {"frame", {0, 0, w + 15, 20 + h + 15}},
      {"children",
       {{{"class", kS4SPMultiColumnTitleWidgetBoss}, {"widgetID", kTitleWID}, {"frame", {0, 0, w, 20}},
         {"interfaceData", {{{"interface", IID_IS4SPMULTICOLUMNTITLEATTR}, {"data", {{{"int32", kListWID}}}}}}}},
        {{"class", kS4SPMultiColumnListWidgetBoss},
         {"widgetID", kListWID},
         {"frame", {0, 20, w, 20 + h}},
         {"interfaceData",
          {{{"interface", IID_IS4SPMULTICOLUMNATTR}, {"data", columns}},
           {{"interface", IID_IS4SPMULTICOLUMNLISTATTR}, {"data", list}},
           {{"interface", IID_ITABLESELECTOR}, {"data", selector}}}},
         {"children",
          {{{"class", kS4SPMultiColumnListViewWidgetBoss}, {"widgetID", kListViewWID}, {"frame", {0, 0, w, h}}}}}},
        bar(kVerticalBarWID, w, 20, w + 15, 20 + h),
        bar(kHorizontalBarWID, 0, 20 + h, w, 20 + h + 15)}}};
  OpenJSON(root.dump());
  // A negative column count means one table column per width; any other number is used as given,
  // so the table and the attributes can differ.
  Fill(Table().get(), spec.fColumns < 0 ? static_cast<int32>(spec.fWidths.size()) : spec.fColumns, spec.fRows);
  // Follows the filling, because the size of the content depends on the rows.
  Panorama()->ResetPanorama();
  // Drops what opening and filling set off, so a test sees just the changes it causes itself.
  Log().clear();
}

InterfacePtr<IControlView> ListTest::MakeListWidget() {
  InterfacePtr<IControlView> list(static_cast<IControlView*>(::CreateObject(kS4SPMultiColumnListWidgetBoss, IID_ICONTROLVIEW)));
  EXPECT_TRUE(list);
  return list;
}

void ListTest::Fill(ITable* table, int32 columns, int32 rows) {
  // Cleared first, so a table can be filled again with another size. With no rows the columns are
  // still added.
  table->Clear();
  for (int32 c = 0; c < columns; ++c) table->AddColumn();
  for (int32 r = 0; r < rows; ++r) {
    table->AddRow();
    for (int32 c = 0; c < columns; ++c) table->GetCell(c, r).fText = ZmString(CellText(c, r), ZmString::kNoTranslate);
  }
}

// The table, the selector and both attribute parts sit on the list widget; the panorama and its
// scroll bar sync sit on the list view inside it.
InterfacePtr<ITable> ListTest::Table() const { return InterfacePtr<ITable>(Widget(kListWID), IID_ITABLE); }
InterfacePtr<ITableSelector> ListTest::Selector() const {
  return InterfacePtr<ITableSelector>(Widget(kListWID), IID_ITABLESELECTOR);
}
InterfacePtr<IS4SPMultiColumnAttr> ListTest::Columns() const {
  return InterfacePtr<IS4SPMultiColumnAttr>(Widget(kListWID), IID_IS4SPMULTICOLUMNATTR);
}
InterfacePtr<IS4SPMultiColumnListAttr> ListTest::ListAttr() const {
  return InterfacePtr<IS4SPMultiColumnListAttr>(Widget(kListWID), IID_IS4SPMULTICOLUMNLISTATTR);
}
InterfacePtr<IPanorama> ListTest::Panorama() const {
  return InterfacePtr<IPanorama>(Widget(kListViewWID), IID_IPANORAMA);
}
InterfacePtr<IScrollBarPanoramaSync> ListTest::Sync() const {
  return InterfacePtr<IScrollBarPanoramaSync>(Widget(kListViewWID), IID_ISCROLLBARPANORAMASYNC);
}
InterfacePtr<IScrollBarData> ListTest::Bar(WidgetID id) const {
  return InterfacePtr<IScrollBarData>(Widget(id), IID_ISCROLLBARDATA);
}
InterfacePtr<IEventHandler> ListTest::Handler(WidgetID id) const {
  return InterfacePtr<IEventHandler>(Widget(id), IID_IEVENTHANDLER);
}

std::vector<int32> ListTest::SelectedRows() const {
  std::vector<int32> rows;
  InterfacePtr<ITableSelector> selector = Selector();
  // The search starts after the row given, so -1 finds row 0 too. The call moves row on to the
  // next match and returns false when there is none, which gives the rows in ascending order.
  for (int32 row = -1; selector->NextRowInState(row, ITableSelector::kSelected);) rows.push_back(row);
  return rows;
}

ZmPoint ListTest::RowPoint(int32 row, ZmReal x) const {
  const ZmRect box = Widget(kListViewWID)->GetBBox();
  // Held as a ZmReal, so half of an odd height keeps its half point.
  const ZmReal height = ListAttr()->GetRowHeight();
  // The middle of the row as now scrolled: with rows of 14, row 3 lies 42 + 7 = 49 below the top
  // of the view, or 21 when scrolled by 28. A row out of view gives a point outside the list.
  return ZmPoint(box.Left() + x, box.Top() + row * height + height / 2 - ScrollPosition());
}

void ListTest::Observe(const IZmUnknown* target, ProtocolID protocol) {
  InterfacePtr<IZmUnknown> observer(::CreateObject(kTestObserverBoss, IID_IUNKNOWN));
  InterfacePtr<IObserver> part(observer, IID_IOBSERVER);
  ASSERT_TRUE(part);
  // The cast relies on this boss having a TestObserver as its observer part.
  static_cast<TestObserver*>(part.get())->Attach(target, protocol);
  // Keeps the observer alive after this function returns.
  fObservers.push_back(observer);
}

std::vector<std::string> ListTest::TakeLog() {
  std::vector<std::string> log = std::move(Log());
  // A vector that was moved from is valid but its content is not specified, so it is emptied
  // explicitly.
  Log().clear();
  return log;
}

void ListTest::Persist(const IZmUnknown* widget, InterfaceID iid, IZmStream* stream) {
  layoria::Boss* boss = layoria::Boss::From(widget);
  const layoria::Boss::Part* part = boss ? boss->FindPartByInterface(iid) : nullptr;
  // Stops with a failure if the part is missing or has no stream function; the assert leaves this
  // function alone, and the caller goes on.
  ASSERT_TRUE(part && part->fPersist);
  part->fPersist(part->fObject, stream, part->fImplementation);
}

layoria::RecordingGraphicsPort ListTest::Record(WidgetID id) const {
  layoria::RecordingGraphicsPort port;
  IControlView* widget = Widget(id);
  {
    // The context lives in a block of its own, so it is finished with the port before the port is
    // returned.
    GraphicsContext context(&port, widget->GetLocalFrame());
    widget->Draw(&context);
  }
  return port;
}

}  // namespace liststest
