// IPreflightOptionsDlgUtils: the controls that the preflight options dialog
// and the book preflight options dialog share, read and set by widget ID on
// the dialog's panel (the boss this interface sits on). Setters pass
// |notify| on to the control, so that the dialog's observer hears of the
// change or not. A missing control is reported by an assertion and the step
// is skipped.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "preflightui/source/options/PreflightOptionsDlgIDs.h"

class IPreflightOptionsDlgUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTOPTIONSDLGUTILS };

  // The book dialog's all / selected documents pair. EnableChoicePair
  // enables the pair's group only when |entire| is false, then sets it.
  virtual void EnableChoicePair(bool entire, bool notify) = 0;
  virtual void SetChoicePairUI(bool entire, bool notify) = 0;
  virtual bool GetChoicePairFromUI() const = 0;
  // The book dialog's report check box.
  virtual void ClearExtraCheckBox() = 0;
  virtual bool GetExtraCheckBoxFromUI() const = 0;
  // The page scope: IPreflightOptions::kAllPages or kPageRange, with the range.
  virtual void SetPreflightScopeUI(int32 scope, const ZmString& pageRange, bool notify) = 0;
  // True when the page-range radio is selected.
  virtual bool GetScopeFromUI() const = 0;
  // The range's text while the range box is enabled, empty otherwise.
  virtual ZmString GetPageRangeFromUI() const = 0;
  // The document choice (an index of its drop-down) and its two switches.
  virtual void SetDocumentChoiceUI(int32 index, bool notify) = 0;
  virtual int32 GetDocumentChoiceFromUI() const = 0;
  virtual void SetCheckBoxUI(bool selected, WidgetID checkBox, bool notify) = 0;
  virtual bool GetFirstSwitchFromUI() const = 0;
  virtual bool GetSecondSwitchFromUI() const = 0;
  // The profile drop-down: every application profile in list order; with
  // |decorate| the working profile is shown with its suffix.
  virtual void BuildProfileList(bool decorate) = 0;
  // Selects |name| and sets the policy radios; the use-embedded policy
  // disables the drop-down and enables the working profile's info text.
  virtual void SelectProfileWithPolicy(int32 policy, const ZmString& name, bool notify) = 0;
  virtual int32 GetPolicyFromUI() const = 0;
  // The selected profile's stored name (undecorated).
  virtual ZmString GetSelectedProfileFromUI() const = 0;
  virtual void SelectProfile(const ZmString& name, bool notify) = 0;
  // The application switch.
  virtual void SetAppSwitchUI(bool selected, bool notify) = 0;
  virtual bool GetAppSwitchFromUI() const = 0;
  virtual void SetPolicyUI(int32 policy, bool notify) = 0;
  // Whether |name| is the application's working profile's name.
  virtual bool IsWorkingProfileName(const ZmString& name) const = 0;

 protected:
  ~IPreflightOptionsDlgUtils() override = default;
};
