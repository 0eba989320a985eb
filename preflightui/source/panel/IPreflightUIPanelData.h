// The Preflight panel's model: the document, window and process it follows,
// the results tree it shows (the process's own once complete, else a
// placeholder of its own), and string keys for the records of that tree that
// stay the same from one refresh to the next. It sits on the panel's boss,
// whose subject announces kPreflightUIPanelDataChangedMsg on this protocol
// after every refresh of the tree.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/tree/NodeID.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

class IDocument;
class IDocumentPresentation;
class IPreflightProcess;
class IPreflightResults;

class IPreflightUIPanelData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTUIPANELDATA };

  virtual uint32 GetProcessID() const = 0;
  // Setting another value marks the held tree as out of date.
  virtual void SetProcessID(uint32 processID) = 0;
  virtual uint32 GetProcessStamp() const = 0;
  virtual void SetProcessStamp(uint32 stamp) = 0;
  // Not counted.
  virtual IDocument* GetDocument() const = 0;
  virtual void SetDocument(IDocument* document) = 0;
  virtual IDocumentPresentation* GetFrontPresentation() const = 0;
  virtual void SetFrontPresentation(IDocumentPresentation* presentation) = 0;
  // The process with the stored ID (new reference), or null.
  virtual IPreflightProcess* QueryProcess() const = 0;
  // Whether the held tree is a complete process's results.
  virtual bool HasResults() const = 0;
  // The held tree (new reference, may be null), brought up to date first.
  virtual IPreflightResults* QueryResults() = 0;
  // The record of the errors tree's first selected node; 0 for none.
  virtual PreflightRecordID GetSelectedRecordID() = 0;
  // The rows-per-error limit of the panel's preferences.
  virtual uint32 GetMaxRowsPerError() const = 0;
  virtual void SetMaxRowsPerError(int32 rows) = 0;
  // Rebuilds the record keys from the held tree.
  virtual void RebuildRecordKeys() = 0;
  // 0 for a node of another type or an unknown key.
  virtual PreflightRecordID GetRecordIDForNode(const NodeID& node) const = 0;
  // An errors-tree node; its key is empty for a record without one.
  virtual NodeID_rv GetNodeForRecordID(PreflightRecordID recordID) const = 0;

  // The record keys themselves.
  virtual PreflightRecordID GetRecordIDForKey(const WideString& key) const = 0;
  virtual WideString GetKeyForRecordID(PreflightRecordID recordID) const = 0;

protected:
  ~IPreflightUIPanelData() override = default;
};
