// The widgets of a multi-line in-line field (the profile description): its
// static multi-line text, and a multi-line edit box while it is edited.
#include "host/core/CZmUnknown.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

class ProfileDlgILEMultiLineWidgetAttr : public CZmUnknown<IInLineEditWidgetAttributes> {
 public:
  explicit ProfileDlgILEMultiLineWidgetAttr(IZmUnknown* boss) : CZmUnknown<IInLineEditWidgetAttributes>(boss) {}

  ClassID GetStaticTextClass() const override { return kProfileDlgInLineMultiLineStaticTextWidgetBoss; }
  RsrcID GetStaticTextRsrcID() const override { return kProfileDlgInLineMultiLineStaticTextRsrcID; }
  ClassID GetEditingWidgetClass() const override { return kMultiLineEditBoxWidgetBoss; }
  RsrcID GetEditingWidgetRsrcID() const override { return kProfileDlgInLineMultiLineEditRsrcID; }
};

CREATE_ZMINTERFACE(ProfileDlgILEMultiLineWidgetAttr, kProfileDlgILEMultiLineWidgetAttrImpl)
