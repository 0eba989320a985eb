// Follows the front document and its preflight process, stores them in the
// panel data and keeps the panel's status row (icon and text) current.
#pragma once

#include "host/core/CObserver.h"
#include "host/core/ZmString.h"

class IControlView;
class IDataBase;
class IDocument;
class IPreflightUIPanelData;

class PreflightUIActiveProcessObserver : public CObserver {
public:
  explicit PreflightUIActiveProcessObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER);
  ~PreflightUIActiveProcessObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

  // Called when the followed process's ID or stamp changed; true when its
  // results are complete.
  virtual bool HandleProcessChange();

protected:
  // Takes the front window and document; stores and resolves them when they
  // changed (always while attaching).
  void FollowFrontDocument();
  // Looks up the stored document's process; calls HandleProcessChange when
  // its ID or stamp differs from the stored ones, or |always|.
  void ResolveProcess(bool always = false);
  // The status row for a process that is not complete, or preflight off.
  void ShowDocumentStatus(IDataBase* db, bool on, RsrcID iconID);
  void UpdateStatusRow(bool complete);

  IPreflightUIPanelData* QueryPanelData() const;
  IControlView* FindPanelWidget(WidgetID widgetID) const;
  void SetStatusIcon(RsrcID iconID, bool always);
  void SetStatusText(const ZmString& text, bool always);

  int32 fAttaching = 0;
};
