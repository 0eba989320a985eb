// The widgets of a drop-down in-line field: its static text with an arrow,
// and a drop-down list while it is edited.
#include "host/core/CZmUnknown.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

class ProfileDlgILEDropdownWidgetAttr : public CZmUnknown<IInLineEditWidgetAttributes> {
 public:
  explicit ProfileDlgILEDropdownWidgetAttr(IZmUnknown* boss) : CZmUnknown<IInLineEditWidgetAttributes>(boss) {}

  ClassID GetStaticTextClass() const override { return kProfileDlgInLineDropDownStaticTextWidgetBoss; }
  RsrcID GetStaticTextRsrcID() const override { return kProfileDlgInLineDropDownStaticTextRsrcID; }
  ClassID GetEditingWidgetClass() const override { return kProfileDlgInLineDropDownEditingWidgetBoss; }
  RsrcID GetEditingWidgetRsrcID() const override { return kProfileDlgInLineDropDownEditingRsrcID; }
};

CREATE_ZMINTERFACE(ProfileDlgILEDropdownWidgetAttr, kProfileDlgILEDropdownWidgetAttrImpl)
