// The Preflight panel's observer: the active process observer plus the
// errors tree. On every change of the process it re-roots the tree,
// restores the remembered selection and announces the refresh; it also
// follows the document's preflight on/off setting.
#pragma once

#include "host/core/WideString.h"
#include "preflightui/source/panel/PreflightUIActiveProcessObserver.h"

class PreflightUIPanelObserver : public PreflightUIActiveProcessObserver {
public:
  explicit PreflightUIPanelObserver(IZmUnknown* boss);
  ~PreflightUIPanelObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;
  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;
  bool HandleProcessChange() override;

private:
  void RestoreSelection();
  void RememberSelection();
  void ForgetSelection();
  // Moves the attachment to the document's preflight options to |document|.
  void FollowDocumentOptions(IDocument* document);

  WideString fLastSelectedUniqueID;
  WideString fLastSelectedParentUniqueID;
  int32 fLastSelectedIndex = -1;
  IDataBase* fOptionsDataBase = nullptr;  // whose options are observed
};
