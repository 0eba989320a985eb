#include "preflightui/source/profiles/ProfileDlgProfileListStaticTextView.h"

#include "host/ui/DrawStringUtils.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IWidgetParent.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(ProfileDlgProfileListStaticTextView, kProfileDlgProfileListStaticTextViewImpl)

bool ProfileDlgProfileListStaticTextView::IsEmbeddedRow() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IBoolData> mark(parent ? parent->QueryParentFor<IBoolData>() : nullptr);
  return mark && mark->GetBool();
}

void ProfileDlgProfileListStaticTextView::Draw(IGraphicsContext* context) {
  XGMOwnerDrawnStaticTextView::Draw(context);
  IGraphicsPort* port = context ? context->GetPort() : nullptr;
  if (!port || !IsVisible() || !IsEmbeddedRow()) return;
  const WideString text = GetDisplayText();
  if (text.empty()) return;
  const ZmRect frame = GetLocalFrame();
  const InterfaceFontInfo font = GetInterfaceFont();
  const ZmReal width = DrawStringUtils::GetStringWidth(text, font);
  const ZmPoint origin = DrawStringUtils::GetStringOriginInRect(text, frame, font, GetJustification());
  const RGBColor color = GetTextColor();
  port->gsave();
  port->setrgbcolor(color.Red(), color.Green(), color.Blue());
  port->rectfill(origin.X(), frame.Bottom() - 1, width, 1);
  port->grestore();
}
