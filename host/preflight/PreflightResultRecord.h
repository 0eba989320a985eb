// One record of a results tree: what the panel, the info box and the report
// show of a category, a rule, a criteria or a problem instance. A plain value
// owned by its tree.
#pragma once

#include <utility>
#include <vector>

#include "host/core/WideString.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"

// One label and value of a record's details ("kPreflightDetailFont": "Minion Pro Bold").
struct PreflightDetail {
  ZmString fLabel;
  ZmString fValue;
  bool operator==(const PreflightDetail&) const = default;
};

// What the record's action goes to.
struct PreflightActionTarget {
  uint32 fDocumentKey = 0;  // the document's process key (IPreflightProcessManager)
  int32 fPageIndex = -1;    // -1: no page
  int32 fMasterIndex = -1;  // the master, for an item on a master
  uint32 fFrameID = 0;      // 0: no page item
  bool operator==(const PreflightActionTarget&) const = default;
};

class PreflightResultRecord {
public:
  PreflightResultRecord() = default;
  PreflightResultRecord(int32 kind, ZmString name, ZmString description, WideString key)
      : fKind(kind), fName(std::move(name)), fDescription(std::move(description)), fKey(std::move(key)) {}

  // A message record (no key of its own, no action): |text| and |text2| as its name and description.
  static PreflightResultRecord CreateMessageRecord(const ZmString& text, const ZmString& text2) {
    PreflightResultRecord record(kPreflightMessageRecord, text, text2, WideString());
    record.fKey = WideString("message:") + text;
    return record;
  }

  int32 GetKind() const { return fKind; }
  bool IsErrorInstance() const { return fKind == kPreflightErrorInstanceRecord; }
  // Translation keys, or plain text (marked not translatable) for names taken
  // from the document (a font, a file).
  const ZmString& GetName() const { return fName; }
  const ZmString& GetDescription() const { return fDescription; }
  const std::vector<PreflightDetail>& GetDetails() const { return fDetails; }
  // Stays the same for the same problem from one run to the next.
  const WideString& GetKey() const { return fKey; }
  int32 GetActionKind() const { return fActionKind; }
  const PreflightActionTarget& GetActionTarget() const { return fTarget; }
  // The page the problem is on, as the document numbers it ("3", "iv",
  // "A-Master"); empty for the document as a whole.
  const WideString& GetPageText() const { return fPageText; }
  // The severity of the rule a rule record or its problems come from.
  int32 GetSeverity() const { return fSeverity; }
  bool TakesIndent() const { return fIndent; }

  void SetKind(int32 kind) { fKind = kind; }
  void SetName(const ZmString& name) { fName = name; }
  void SetDescription(const ZmString& description) { fDescription = description; }
  void SetKey(const WideString& key) { fKey = key; }
  void AddDetail(const ZmString& label, const ZmString& value) { fDetails.push_back({label, value}); }
  void SetDetails(std::vector<PreflightDetail> details) { fDetails = std::move(details); }
  void SetAction(int32 kind, const PreflightActionTarget& target) {
    fActionKind = kind;
    fTarget = target;
  }
  void SetPageText(const WideString& text) { fPageText = text; }
  void SetIndent(bool indent) { fIndent = indent; }
  void SetSeverity(int32 severity) { fSeverity = severity; }

  bool operator==(const PreflightResultRecord&) const = default;

private:
  int32 fKind = kPreflightMessageRecord;
  ZmString fName;
  ZmString fDescription;
  std::vector<PreflightDetail> fDetails;
  WideString fKey;
  int32 fActionKind = kPreflightNoAction;
  PreflightActionTarget fTarget;
  WideString fPageText;
  bool fIndent = false;
  int32 fSeverity = kPreflightSeverityError;
};
