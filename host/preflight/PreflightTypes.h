// The preflight engine's small shared types: rule IDs, rule states,
// processing states and the kinds of results records.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

// A rule's ID, such as "LYPF_MissingFonts".
using PreflightRuleID = WideString;

// A rule's state in a profile.
enum PreflightRuleState : int32 { kPreflightRuleOff = 0, kPreflightRuleOn = 3 };

// How much a rule's problems matter, set per rule in a profile (not rule
// data, not the on/off state). Reports show it; the command line's
// --fail-on chooses which count as failing.
enum PreflightSeverity : int32 { kPreflightSeverityError = 0, kPreflightSeverityWarning = 1, kPreflightSeverityInfo = 2 };

// What a document process is doing (IPreflightProcess::GetProcessingState).
enum PreflightProcessingState : uint32 {
  kPreflightNothingToDo = 0,            // preflight is off for the document
  kPreflightWaiting = 1,                // a run is due
  kPreflightWaitingForComposition = 2,  // waits until text is composed
  kPreflightExpandingTree = 3,          // collects the profile's rules and the scope
  kPreflightVisitingTree = 4,           // runs the rules, one per idle step
  kPreflightResultsComplete = 5,        // results are ready
};

// A record of a results tree.
using PreflightRecordID = uint32;
constexpr PreflightRecordID kInvalidPreflightRecordID = 0;

// Record kinds. The panel tells apart 4 (an instance the user can act on)
// and 2 (criteria); it shows every other kind as a category.
enum PreflightRecordKind : int32 {
  kPreflightRootRecord = 0,
  kPreflightCategoryRecord = 1,
  kPreflightCriteriaRecord = 2,
  kPreflightRuleRecord = 3,
  kPreflightErrorInstanceRecord = 4,
  kPreflightMessageRecord = 5,
  kPreflightDocumentRecord = 6,  // one document of a book preflight
};

// What performing a record's action does.
enum PreflightActionKind : int32 {
  kPreflightNoAction = 0,
  kPreflightSelectItemAction = 1,  // select the page item and show its page
  kPreflightShowPageAction = 2,    // show the page
};

// The five built-in rule categories, in display order.
namespace PreflightCategory {
constexpr const char* kLinks = "kLinksRuleCategory";
constexpr const char* kColor = "kColorRuleCategory";
constexpr const char* kObjects = "kObjectsRuleCategory";
constexpr const char* kText = "kTextRuleCategory";
constexpr const char* kDocument = "kDocumentRuleCategory";
}  // namespace PreflightCategory

// The built-in profile's stored name and description (untranslated keys).
constexpr const char* kDefaultProfileNameKey = "kDefaultProfileName";
constexpr const char* kDefaultProfileDescriptionKey = "kDefaultProfileDescription";
