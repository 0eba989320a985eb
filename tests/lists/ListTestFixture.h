// A running host with the plug-in and the list tests' views
// (views/lists.json), and multi-column lists made to measure: a list
// widget under its title row with its list view, a vertical scroll bar
// beside it and a horizontal one below, in the front window, with a table
// of "r<row>c<column>" texts. An observer logs the selection changes.
#pragma once

#include <string>
#include <vector>

#include "host/core/CObserver.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/IScrollBarPanoramaSync.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnAttr.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnListAttr.h"
#include "preflightui/legacy/workflow/ITable.h"
#include "preflightui/legacy/workflow/ITableSelector.h"
#include "tests/support/ViewsTest.h"

namespace liststest {

constexpr PluginID kListTestsPluginID = 0x7E60;
constexpr RsrcID kFontListView = 300;  // the 300 fonts of views/lists.json
constexpr ClassID kTestObserverBoss = 0x7E61;
constexpr ClassID kSelectorWithoutTableBoss = 0x7E62;

// Widgets of a list made by OpenList.
constexpr WidgetID kRootWID = 1;
constexpr WidgetID kTitleWID = 10;
constexpr WidgetID kListWID = 11;
constexpr WidgetID kListViewWID = 12;
constexpr WidgetID kVerticalBarWID = 13;
constexpr WidgetID kHorizontalBarWID = 14;

struct ListSpec {
  std::vector<int32> fWidths{100, 80};
  std::vector<int16> fTitleJustifications;  // per column; left when missing
  ZmReal fWidth = 300.0;   // the list widget and its view
  ZmReal fHeight = 100.0;
  int32 fRowHeight = 14;
  int32 fRows = 0;
  int32 fColumns = -1;  // table columns; -1: one per width
  bool fVerticalBar = true;
  bool fHorizontalBar = false;
  bool fMultiple = false;

  // Chained settings: OpenList(ListSpec().Rows(5).Widths({100, 80})).
  ListSpec& Widths(std::vector<int32> widths) { fWidths = std::move(widths); return *this; }
  ListSpec& TitleJustifications(std::vector<int16> j) { fTitleJustifications = std::move(j); return *this; }
  ListSpec& Size(ZmReal width, ZmReal height) { fWidth = width; fHeight = height; return *this; }
  ListSpec& RowHeight(int32 height) { fRowHeight = height; return *this; }
  ListSpec& Rows(int32 rows) { fRows = rows; return *this; }
  ListSpec& Columns(int32 columns) { fColumns = columns; return *this; }
  ListSpec& VerticalBar(bool has) { fVerticalBar = has; return *this; }
  ListSpec& HorizontalBar(bool has) { fHorizontalBar = has; return *this; }
  ListSpec& Multiple(bool multiple) { fMultiple = multiple; return *this; }
};

// The text of cell (column, row) in a list made by OpenList.
std::string CellText(int32 column, int32 row);

// Logs the selection changes it is told of: "0x9C01 on 0x9C08".
class TestObserver final : public CObserver {
public:
  explicit TestObserver(IZmUnknown* boss) : CObserver(boss) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* changedBy) override;
  void Attach(const IZmUnknown* target, ProtocolID protocol) { AttachTo(target, protocol); }
};
std::vector<std::string>& Log();

class ListTest : public testsupport::ViewsTest {
protected:
  ListTest() : ViewsTest("lists", kListTestsPluginID, {.fWithPlugIn = true}) {}
  void SetUp() override;
  void HostStarted() override;
  void HostStopping() override;

  // Makes |widget| (a view resource's widget) in a new front window.
  InterfacePtr<IControlView> OpenJSON(const std::string& widgetJSON);
  // A list to |spec| in a new front window; the table filled, the
  // panorama reset (as the panels do after filling) and the log cleared.
  void OpenList(const ListSpec& spec);
  // The list widget of a boss made by itself (no window): table, selector
  // and attributes only.
  InterfacePtr<IControlView> MakeListWidget();
  // Fills |table| with |rows| rows of |columns| "r<row>c<column>" cells.
  static void Fill(ITable* table, int32 columns, int32 rows);

  InterfacePtr<ITable> Table() const;
  InterfacePtr<ITableSelector> Selector() const;
  InterfacePtr<IS4SPMultiColumnAttr> Columns() const;
  InterfacePtr<IS4SPMultiColumnListAttr> ListAttr() const;
  InterfacePtr<IPanorama> Panorama() const;
  InterfacePtr<IScrollBarPanoramaSync> Sync() const;
  InterfacePtr<IScrollBarData> Bar(WidgetID id) const;
  InterfacePtr<IEventHandler> Handler(WidgetID id) const;

  // Rows whose cells are all selected, in order.
  std::vector<int32> SelectedRows() const;
  ZmReal ScrollPosition() const { return -Panorama()->GetScrollOffset_neg().Y(); }
  // Where row |row| of the list view lies in the window now (its middle).
  ZmPoint RowPoint(int32 row, ZmReal x = 40.0) const;
  // Observes |target| for |protocol| with a test observer.
  void Observe(const IZmUnknown* target, ProtocolID protocol);
  std::vector<std::string> TakeLog();

  // Streams the part of |widget|'s boss under |iid| through its ReadWrite,
  // as the host does with a widget's resource data.
  static void Persist(const IZmUnknown* widget, InterfaceID iid, IZmStream* stream);

  // Draws widget |id| on a recording port.
  layoria::RecordingGraphicsPort Record(WidgetID id) const;

  std::vector<InterfacePtr<IZmUnknown>> fObservers;
  std::vector<InterfacePtr<IWindow>> fWindows;
};

}  // namespace liststest
