// The Preflight panel's model (on the panel's boss).
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIRecordKeys.h"

class IPreflightUIPanelPrefs;

// Caches one result tree per process ID and stamp. Methods starting with Query return a counted
// reference that the caller releases; the document and presentation getters return plain pointers.
class PreflightUIPanelData : public CZmUnknown<IPreflightUIPanelData> {
public:
  explicit PreflightUIPanelData(IZmUnknown* boss);
  ~PreflightUIPanelData() override;

  uint32 GetProcessID() const override { return fProcessID; }
  void SetProcessID(uint32 processID) override;
  uint32 GetProcessStamp() const override { return fProcessStamp; }
  void SetProcessStamp(uint32 stamp) override;
  IDocument* GetDocument() const override { return fDocument; }
  // Stores the pointer without taking a reference, so whoever sets it must replace or clear it
  // before the document goes away. The same holds for the presentation.
  void SetDocument(IDocument* document) override { fDocument = document; }
  IDocumentPresentation* GetFrontPresentation() const override { return fFrontPresentation; }
  void SetFrontPresentation(IDocumentPresentation* presentation) override { fFrontPresentation = presentation; }
  IPreflightProcess* QueryProcess() const override;
  // Reads the flag left by the last Update and does not start one itself.
  bool HasResults() const override { return fProcessID != 0 && fPlaceholderShown == 0; }
  IPreflightResults* QueryResults() override;
  PreflightRecordID GetSelectedRecordID() override;
  uint32 GetMaxRowsPerError() const override;
  void SetMaxRowsPerError(int32 rows) override;
  void RebuildRecordKeys() override;
  PreflightRecordID GetRecordIDForNode(const NodeID& node) const override;
  NodeID_rv GetNodeForRecordID(PreflightRecordID recordID) const override;
  PreflightRecordID GetRecordIDForKey(const WideString& key) const override;
  WideString GetKeyForRecordID(PreflightRecordID recordID) const override;

  // The processing state's translation key; empty for a state without one.
  static const char* StateKey(uint32 state);

private:
  void Update();
  IPreflightUIPanelPrefs* QueryPrefs() const;

  uint32 fProcessID = 0;
  uint32 fProcessStamp = 0;
  IDocument* fDocument = nullptr;
  IDocumentPresentation* fFrontPresentation = nullptr;
  // The state the last placeholder was built for. It is kept while finished results are shown and
  // reset to 0 when there is no process.
  uint32 fLastPlaceholderState = 0;
  // 0 asks the next QueryResults to run Update; 1 lets it return the cached tree.
  int32 fUpToDate = 0;
  int32 fPlaceholderShown = 0;
  InterfacePtr<IPreflightResults> fResults;
  // Translates between record IDs and the keys stored in tree nodes; changed only by
  // RebuildRecordKeys.
  PreflightUIRecordKeys fKeys;
  // Whether fResults is the panel's own placeholder tree (it may be cleared
  // and refilled) rather than a process's published results (never changed).
  bool fResultsAreOwn = false;
};
