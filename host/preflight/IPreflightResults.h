// A results tree: records under one root, by 32-bit record ID (0 is none).
// A process's tree (state 5) is the engine's and does not change once
// published; anyone may make an empty tree (kPreflightResultsBoss, or
// IPreflightManager::CreateResults) and fill it. Its boss also carries the
// report writer (IPreflightReportWriter). A record ID that is not valid gives
// empty answers (0, -1, null, false).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/IDataBase.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightResultRecord.h"

class IPreflightResults : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRESULTS };

  virtual bool IsValidRecord(PreflightRecordID id) const = 0;
  // The root always exists (an empty tree is just its root).
  virtual PreflightRecordID GetRootRecordID() const = 0;
  virtual PreflightRecordID GetParent(PreflightRecordID id) const = 0;
  virtual int32 GetChildCount(PreflightRecordID id) const = 0;
  virtual PreflightRecordID GetFirstChild(PreflightRecordID id) const = 0;
  virtual PreflightRecordID GetNextSibling(PreflightRecordID id) const = 0;
  // |parent|'s child at |index| in sibling order, in constant time; 0 when
  // |index| is negative or not below the child count.
  virtual PreflightRecordID GetNthChild(PreflightRecordID parent, int32 index) const = 0;
  // |child|'s index among |parent|'s children; -1 when it is not a child of |parent|.
  virtual int32 GetChildIndex(PreflightRecordID parent, PreflightRecordID child) const = 0;

  // The record (owned by the tree, valid until the tree is cleared; not
  // counted, nothing to release), or null.
  virtual const PreflightResultRecord* GetRecord(PreflightRecordID id) const = 0;
  // Whether the record's row is indented (criteria and instances are).
  virtual bool TakesIndent(PreflightRecordID id) const = 0;
  // Error instances (kind 4) in the subtree below |id|, |id| not counted.
  virtual int32 CountErrors(PreflightRecordID id) const = 0;

  // Removes every record but the root; the root's record becomes empty.
  virtual void Clear() = 0;
  // Adds |record| as the last child of |parent|; its new ID, 0 for an invalid parent.
  virtual PreflightRecordID AddChild(PreflightRecordID parent, const PreflightResultRecord& record) = 0;

  // Performs the record's action (go to the problem); false when it has none
  // or its document is no longer open.
  virtual bool PerformAction(PreflightRecordID id) const = 0;

  // The database checked (a document's, or for a book preflight the book's;
  // null for a tree made by hand), and whether the tree is a book's.
  virtual IDataBase* GetResultsDataBase() const = 0;
  virtual bool IsBookResults() const = 0;

protected:
  ~IPreflightResults() override = default;
};
