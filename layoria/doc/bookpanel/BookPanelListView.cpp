// The book panel's list: the current book's documents in book order, one
// row each, the selected ones highlighted and a missing one shown as
// missing (dimmed, "(missing)" after its name). Read right to left, the
// names start at the right.
#include "host/core/LocaleSetting.h"
#include "host/core/Utils.h"
#include "host/doc/ICurrentBookService.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/LMControlView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/bookpanel/BookPanelImplIDs.h"
#include "layoria/doc/bookpanel/BookPanelRows.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria::doc {
namespace {

class BookPanelListView final : public LMControlView {
 public:
  explicit BookPanelListView(IZmUnknown* boss) : LMControlView(boss) {}

  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port || !IsVisible()) return;
    const ZmRect frame = GetLocalFrame();
    WidgetDrawing::FillRect(port, frame, WidgetDrawing::Color(kInterfaceFieldBackground));
    Utils<ICurrentBookService> books;
    const auto rows = BookPanelRows::Of(books ? books->GetBook() : nullptr);
    const bool rtl = LocaleSetting::IsRightToLeft();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double top = frame.Top() + static_cast<double>(i) * BookPanelRows::kRowHeight;
      if (top >= frame.Bottom()) break;
      const ZmRect row(frame.Left(), top, frame.Right(), top + BookPanelRows::kRowHeight);
      RGBColor text = WidgetDrawing::Color(rows[i].fMissing ? kInterfaceDisabledText : kInterfaceFieldText);
      if (rows[i].fSelected) {
        WidgetDrawing::FillRect(port, row, WidgetDrawing::Color(kInterfaceSelectionBackground));
        if (!rows[i].fMissing) text = WidgetDrawing::Color(kInterfaceSelectionText);
      }
      const ZmRect label(row.Left() + 8.0, row.Top(), row.Right() - 8.0, row.Bottom());
      WidgetDrawing::DrawText(port, BookPanelRows::ShownText(rows[i]), label, GetInterfaceFont(), text,
                              rtl ? kJustifyRight : kJustifyLeft);
    }
    WidgetDrawing::FrameRect(port, frame, WidgetDrawing::Color(kInterfaceFrame));
  }
};

}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(BookPanelListView, kBookPanelListViewImpl);

}  // namespace layoria::doc
