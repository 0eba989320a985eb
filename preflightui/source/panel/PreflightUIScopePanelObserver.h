// The Preflight panel's page scope: all pages, or the pages of a range
// typed in the box beside it. A choice goes into the front document's
// options at once, the range once the typing is committed; the box follows
// the document's pages, so a range that no longer names a page does not
// stay behind.
#pragma once

#include "host/core/ZmString.h"
#include "preflightui/source/panel/PreflightUIControlObserver.h"

class IDataBase;

class PreflightUIScopePanelObserver : public PreflightUIControlObserver {
 public:
  explicit PreflightUIScopePanelObserver(IZmUnknown* boss);
  ~PreflightUIScopePanelObserver() override;

  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;

 protected:
  void AttachToControls(bool attach) override;
  void Refresh() override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  void SetPreflightScopeUI(int32 scope, const ZmString& text, bool notify);
  void TrackPreflightScopeForDocument(IDataBase* db, int32 scope, const ZmString& text);
  void UpdateScopeFromDocument(IDataBase* db);
  void HandlePageListChange(IDataBase* db);
  void HandleRangeCommitted(IDataBase* db);
  // The text that stands for every page of |db| in the range box.
  ZmString AllPagesText(IDataBase* db) const;
  ZmString GetRangeText() const;
  void SetRangeText(const ZmString& text, bool notify);
  bool IsRangeSelected() const;
};
