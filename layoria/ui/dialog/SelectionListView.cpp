#include "layoria/ui/dialog/SelectionListView.h"

#include <cmath>

#include "host/ui/IDropDownListController.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

LAYORIA_REGISTER_PERSIST_IMPL(SelectionListView, kSelectionListViewImpl);

ZmRect SelectionListView::RowRect(int32 row) const {
  const ZmRect local = GetLocalFrame();
  const ZmReal top = 1.0 + row * kRowHeight;
  return ZmRect(1.0, top, local.Right() - 1.0, top + kRowHeight);
}

int32 SelectionListView::RowAt(const IControlView* list, const ZmPoint& p) {
  InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
  if (!items || !list->GetLocalFrame().Contains(p)) return -1;
  const auto row = static_cast<int32>(std::floor((p.Y() - 1.0) / kRowHeight));
  return row >= 0 && row < items->Length() ? row : -1;
}

void SelectionListView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  const ZmRect local = GetLocalFrame();
  WidgetDrawing::FillRect(port, local, WidgetDrawing::Color(kInterfaceEditBackground));
  WidgetDrawing::FrameRect(port, local, WidgetDrawing::Color(kInterfaceFrame));
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(this, IID_IDROPDOWNLISTCONTROLLER);
  if (!items) return;
  const InterfaceFontInfo font = GetInterfaceFont();
  for (int32 row = 0; row < items->Length(); ++row) {
    ZmRect r = RowRect(row);
    if (r.Top() >= local.Bottom() - 1.0) break;
    const bool selected = selection && selection->GetSelected() == row;
    if (selected) WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfaceSelectionBackground));
    ZmString text = items->GetString(row);
    text.Translate();
    r.Inset(6.0, 0.0);
    const RGBColor color = !IsEnabled() ? WidgetDrawing::Color(kInterfaceDisabledText)
                           : selected   ? WidgetDrawing::Color(kInterfaceSelectionText)
                                        : WidgetDrawing::Color(kInterfaceText);
    WidgetDrawing::DrawText(port, text, r, font, color, GetJustification());
  }
}

namespace {
class SelectionListEventHandler final : public LMControlEventHandler {
public:
  explicit SelectionListEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    IControlView* view = GetView();
    if (!view || !IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    const int32 row = SelectionListView::RowAt(view, ViewPoint(e));
    InterfacePtr<IDropDownListController> selection(this, IID_IDROPDOWNLISTCONTROLLER);
    if (row >= 0 && selection && selection->IsItemEnabled(row)) selection->UserPicked(row);
    return true;
  }
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }
  bool LButtonUp(IEvent*) override { return true; }
};
}  // namespace

LAYORIA_REGISTER_IMPL(SelectionListEventHandler, kSelectionListEventHandlerImpl);

}  // namespace layoria
