// The widgets of an edit-box in-line field (a rule parameter's value): its
// static text, and an edit box while it is edited.
#include "host/core/CZmUnknown.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

class ProfileDlgILEEditWidgetAttr : public CZmUnknown<IInLineEditWidgetAttributes> {
 public:
  explicit ProfileDlgILEEditWidgetAttr(IZmUnknown* boss) : CZmUnknown<IInLineEditWidgetAttributes>(boss) {}

  ClassID GetStaticTextClass() const override { return kProfileDlgInLineEditStaticTextWidgetBoss; }
  RsrcID GetStaticTextRsrcID() const override { return kProfileDlgInLineEditStaticTextRsrcID; }
  ClassID GetEditingWidgetClass() const override { return kEditBoxWidgetBoss; }
  RsrcID GetEditingWidgetRsrcID() const override { return kProfileDlgInLineEditEditingRsrcID; }
};

CREATE_ZMINTERFACE(ProfileDlgILEEditWidgetAttr, kProfileDlgILEEditWidgetAttrImpl)
