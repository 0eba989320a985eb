// One record of a results tree: what the panel, the info box and the report
// show of a category, a rule, a criteria or a problem instance. A plain value
// owned by its tree. Its texts and details are shared, immutable values
// (PreflightShared): copying a record copies pointers and its key, and
// records that repeat a name, a description, a page or details hold one
// copy between them. Kinds, actions and severities are small enumerations,
// held in 16 bits.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/core/WideString.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightShared.h"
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
      : fName(PreflightText::Make(std::move(name))),
        fDescription(PreflightText::Make(std::move(description))),
        fKey(std::move(key)),
        fKind(Small(kind)) {}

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
  const ZmString& GetName() const { return fName.Get(); }
  const ZmString& GetDescription() const { return fDescription.Get(); }
  const std::vector<PreflightDetail>& GetDetails() const { return fDetails.Get(); }
  // Stays the same for the same problem from one run to the next.
  const WideString& GetKey() const { return fKey; }
  int32 GetActionKind() const { return fActionKind; }
  const PreflightActionTarget& GetActionTarget() const { return fTarget; }
  // The page the problem is on, as the document numbers it ("3", "iv",
  // "A-Master"); empty for the document as a whole.
  const WideString& GetPageText() const { return fPageText.Get(); }
  // The severity of the rule a rule record or its problems come from.
  int32 GetSeverity() const { return fSeverity; }
  bool TakesIndent() const { return fIndent; }

  void SetKind(int32 kind) { fKind = Small(kind); }
  void SetName(const ZmString& name) { fName = PreflightText::Make(name); }
  void SetDescription(const ZmString& description) { fDescription = PreflightText::Make(description); }
  void SetKey(const WideString& key) { fKey = key; }
  void AddDetail(const ZmString& label, const ZmString& value) {
    std::vector<PreflightDetail> details = fDetails.Get();
    details.push_back({label, value});
    fDetails = PreflightDetails::Make(std::move(details));
  }
  void SetDetails(std::vector<PreflightDetail> details) { fDetails = PreflightDetails::Make(std::move(details)); }
  void SetAction(int32 kind, const PreflightActionTarget& target) {
    fActionKind = Small(kind);
    fTarget = target;
  }
  void SetPageText(const WideString& text) {
    fPageText = text.empty() ? PreflightText() : PreflightText::Make(ZmString(text, ZmString::kNoTranslate));
  }
  void SetIndent(bool indent) { fIndent = indent; }
  void SetSeverity(int32 severity) { fSeverity = Small(severity); }

  // The same, taking values that other records share.
  void ShareName(PreflightText name) { fName = std::move(name); }
  void ShareDescription(PreflightText description) { fDescription = std::move(description); }
  void SharePageText(PreflightText text) { fPageText = std::move(text); }
  void ShareDetails(PreflightDetails details) { fDetails = std::move(details); }

  bool operator==(const PreflightResultRecord& other) const {
    return fKind == other.fKind && fActionKind == other.fActionKind && fSeverity == other.fSeverity &&
           fIndent == other.fIndent && fTarget == other.fTarget && fKey == other.fKey && fName == other.fName &&
           fDescription == other.fDescription && fPageText == other.fPageText && fDetails == other.fDetails;
  }

private:
  static int16_t Small(int32 value) { return static_cast<int16_t>(value); }

  PreflightText fName;
  PreflightText fDescription;
  PreflightText fPageText;
  PreflightDetails fDetails;
  WideString fKey;
  PreflightActionTarget fTarget;
  int16_t fKind = kPreflightMessageRecord;
  int16_t fActionKind = kPreflightNoAction;
  int16_t fSeverity = kPreflightSeverityError;
  bool fIndent = false;
};
