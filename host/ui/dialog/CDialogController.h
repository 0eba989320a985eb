// CDialogController: the base of dialog controllers, with helpers that read
// and set the controls of the controller's own panel by widget ID.
//
//   class MyController : public CDialogController {
//   public:
//     using CDialogController::CDialogController;
//     void InitializeDialogFields(IActiveContext*) override { SetTextControlData(kNameWID, name); }
//     WidgetID ValidateDialogFields(IActiveContext*) override {
//       return GetTextControlData(kNameWID).empty() ? kNameWID : kInvalidWidgetID;
//     }
//     void ApplyDialogFields(IActiveContext*, WidgetID) override { Store(GetTextControlData(kNameWID)); }
//   };
//
// A helper that cannot find its widget (or the widget lacks the data
// interface) raises a debug assertion naming the widget and does nothing.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ZmString.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/dialog/IDialogController.h"

class IControlView;
class IDialog;
class IPanelControlData;

class HOST_API CDialogController : public CZmUnknown<IDialogController> {
public:
  explicit CDialogController(IZmUnknown* boss);
  ~CDialogController() override;

  void InitializeDialog(IActiveContext* context) override;
  WidgetID ValidateDialog() override;
  void ApplyDialog(IActiveContext* context, WidgetID widgetID) override;
  void CancelDialog() override;
  void ClosingDialog() override;
  bool IsInitialized() const override { return fInitialized; }

  // Overridables. The defaults do nothing and accept everything.
  virtual void InitializeDialogFields(IActiveContext* context);
  virtual WidgetID ValidateDialogFields(IActiveContext* context);
  virtual void ApplyDialogFields(IActiveContext* context, WidgetID widgetID);
  virtual void UserCancelled();

protected:
  // Texts (ITextControlData).
  void SetTextControlData(WidgetID widgetID, const ZmString& text, IControlView* panel = nullptr,
                          bool invalidate = true, bool notifyOfChange = false);
  ZmString GetTextControlData(WidgetID widgetID, IControlView* panel = nullptr) const;
  // Numbers shown as text, with |decimals| digits after the point.
  void SetTextValue(WidgetID widgetID, double value, int32 decimals = 0, IControlView* panel = nullptr,
                    bool invalidate = true, bool notifyOfChange = false);
  // The number in the text; |ok| false (and 0) when it is not one.
  double GetTextValue(WidgetID widgetID, bool* ok = nullptr, IControlView* panel = nullptr) const;
  // Check boxes and radio buttons (ITriStateControlData).
  void SetTriStateControlData(WidgetID widgetID, bool selected, IControlView* panel = nullptr, bool invalidate = true,
                              bool notifyOfChange = false);
  void SetTriStateControlData(WidgetID widgetID, ITriStateControlData::TriState state, IControlView* panel = nullptr,
                              bool invalidate = true, bool notifyOfChange = false);
  ITriStateControlData::TriState GetTriStateControlData(WidgetID widgetID, IControlView* panel = nullptr) const;
  // Drop-down lists (IDropDownListController).
  void SelectDropDownListElement(WidgetID widgetID, int32 index, IControlView* panel = nullptr,
                                 bool notifyOfChange = false);
  int32 GetSelectedDropDownListElement(WidgetID widgetID, IControlView* panel = nullptr) const;
  // Widgets.
  void EnableWidget(WidgetID widgetID, bool enable, IControlView* panel = nullptr);
  void ShowWidget(WidgetID widgetID, bool show, IControlView* panel = nullptr);
  // The widget |widgetID| below |panel| (the controller's own panel when
  // null), not counted; null (with an assertion naming it) when missing.
  IControlView* FindWidget(WidgetID widgetID, IControlView* panel = nullptr) const;
  // The controller's panel (its own boss's view) and its dialog, not counted.
  IControlView* GetPanel() const;
  IDialog* GetDialog() const;

private:
  bool fInitialized = false;
};
