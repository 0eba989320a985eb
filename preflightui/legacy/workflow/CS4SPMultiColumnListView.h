// The rows of a multi-column list (the list view, a child of the list
// widget): every cell of the list widget's table in rows of equal height and
// columns of the widths its column attributes give, the last column taking
// the rest of the list's width. It scrolls through its panorama, whose
// position it draws from, and ties its scroll bars to it once the widget
// tree exists.
#pragma once

#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/LMControlView.h"

class IGraphicsPort;
class IS4SPMultiColumnAttr;
class IS4SPMultiColumnListAttr;
class ITable;

class CS4SPMultiColumnListView : public LMControlView {
public:
  explicit CS4SPMultiColumnListView(IZmUnknown* boss);
  ~CS4SPMultiColumnListView() override;

  void DoPostCreate() override;
  void Draw(IGraphicsContext* context) override;

  virtual void DrawBackground(IGraphicsContext* context, IGraphicsPort* port);
  virtual void DrawColumns(IGraphicsContext* context, IGraphicsPort* port);
  virtual void DrawRowSeparators(IGraphicsContext* context, IGraphicsPort* port);
  // In the content's coordinates; neither index is checked against the table.
  virtual ZmRect CalculateCellRect(int32 column, int32 row) const;
  virtual void DrawCell(IGraphicsContext* context, IGraphicsPort* port, int32 column, int32 row,
                        const InterfaceFontInfo& cellFont);
  virtual void DrawColumn(IGraphicsContext* context, IGraphicsPort* port, int32 column);
  virtual void DrawCellContent(IGraphicsContext* context, IGraphicsPort* port, int32 column, int32 row,
                               const InterfaceFontInfo& cellFont, const ZmRect& cellRect);
  virtual void SetupScrollBarConnections();

private:
  // What drawing and geometry work from: the list widget's parts.
  struct ListParts {
    InterfacePtr<IS4SPMultiColumnAttr> fColumns;
    InterfacePtr<IS4SPMultiColumnListAttr> fList;
    InterfacePtr<ITable> fTable;
    ZmReal fListWidth = 0.0;  // the list widget's frame width
    bool fRightToLeft = false;  // the interface's direction
    bool IsComplete() const { return fColumns && fList && fTable; }
  };
  // The colours of one drawing.
  struct CellColors {
    RGBColor fText, fDisabledText, fSelection, fSelectedText;
  };
  ListParts FindListParts() const;
  static ZmRect CellRect(const ListParts& parts, int32 column, int32 row);

  // Found once for the length of a Draw; empty otherwise.
  std::optional<ListParts> fDrawing;
  CellColors fColors;
};
