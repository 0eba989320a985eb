// Identifiers of the preflight engine (host space 0x5000-0x5FFF), and the
// few values that plug-ins program to and that are fixed: the two profile
// protocols 0x13A18 and 0x13A22.
//
//   0x5000-0x50FF  interfaces (protocols of the same number)
//   0x5100-0x517F  boss classes; 0x5180-0x51BF the native rule classes
//   0x5200-0x52FF  implementations
//   0x5300-0x53FF  change messages
//   0x5400-0x54FF  error codes
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces. Each is also the protocol on which its object announces changes.
constexpr InterfaceID IID_IPREFLIGHTMANAGER = 0x5000;
constexpr InterfaceID IID_IPREFLIGHTRULEREGISTRY = 0x5001;
constexpr InterfaceID IID_IPREFLIGHTRULEINFO = 0x5002;
constexpr InterfaceID IID_IPREFLIGHTRULEDATA = 0x5003;
constexpr InterfaceID IID_IPREFLIGHTRULELIST = 0x5004;
constexpr InterfaceID IID_IPREFLIGHTOPTIONS = 0x5005;
constexpr InterfaceID IID_IPREFLIGHTBOOKOPTIONS = 0x5006;
constexpr InterfaceID IID_IPREFLIGHTPROCESS = 0x5007;
constexpr InterfaceID IID_IPREFLIGHTPROCESSMANAGER = 0x5008;
constexpr InterfaceID IID_IPREFLIGHTRESULTS = 0x5009;
constexpr InterfaceID IID_IPREFLIGHTREPORTWRITER = 0x500A;
// A profile's content (name, description, rules): protocol of profile changes.
constexpr InterfaceID IID_IPREFLIGHTPROFILE = 0x13A18;
// A list of profiles: protocol of additions and removals.
constexpr InterfaceID IID_IPREFLIGHTPROFILELIST = 0x13A22;

// Boss classes.
constexpr ClassID kPreflightManagerBoss = 0x5100;          // the engine's entry point, process manager
constexpr ClassID kPreflightApplicationDataBoss = 0x5101;  // in the application database
constexpr ClassID kPreflightDocumentDataBoss = 0x5102;     // in each document's database
constexpr ClassID kPreflightBookDataBoss = 0x5103;         // in each book's database
constexpr ClassID kPreflightProfileBoss = 0x5104;
constexpr ClassID kPreflightOptionsBoss = 0x5105;          // a free-standing copy of options
constexpr ClassID kPreflightBookOptionsBoss = 0x5106;      // a free-standing copy of book options
constexpr ClassID kPreflightDocumentProcessBoss = 0x5107;  // the document process class
constexpr ClassID kPreflightResultsBoss = 0x5108;
constexpr ClassID kPreflightCommandBoss = 0x5109;
constexpr ClassID kPreflightRuleBoss = 0x510A;             // the base of every native rule class

// Native rule classes: one per rule, each derived from kPreflightRuleBoss, so
// that a plug-in can add its rule UI to each one.
constexpr ClassID kPreflightNativeRuleBase = 0x5180;
constexpr ClassID kMissingFontsRuleBoss = kPreflightNativeRuleBase + 0x00;
constexpr ClassID kMissingModifiedGraphicsRuleBoss = kPreflightNativeRuleBase + 0x01;
constexpr ClassID kOversetTextRuleBoss = kPreflightNativeRuleBase + 0x02;
constexpr ClassID kImageResolutionRuleBoss = kPreflightNativeRuleBase + 0x03;
constexpr ClassID kColorspaceRuleBoss = kPreflightNativeRuleBase + 0x04;
constexpr ClassID kPageCountRuleBoss = kPreflightNativeRuleBase + 0x05;
constexpr ClassID kWhiteOverprintRuleBoss = kPreflightNativeRuleBase + 0x06;
constexpr ClassID kStrokeRequirementsRuleBoss = kPreflightNativeRuleBase + 0x07;
constexpr ClassID kSmallTextRuleBoss = kPreflightNativeRuleBase + 0x08;
constexpr ClassID kBleedSlugRuleBoss = kPreflightNativeRuleBase + 0x09;
constexpr ClassID kPageSizeOrientationRuleBoss = kPreflightNativeRuleBase + 0x0A;
constexpr ClassID kSpotColorSetupRuleBoss = kPreflightNativeRuleBase + 0x0B;
constexpr ClassID kFontUsageRuleBoss = kPreflightNativeRuleBase + 0x0C;
constexpr ClassID kScaledTypeRuleBoss = kPreflightNativeRuleBase + 0x0D;
constexpr ClassID kTransparencyUsageRuleBoss = kPreflightNativeRuleBase + 0x0E;
constexpr ClassID kImageColorManagementRuleBoss = kPreflightNativeRuleBase + 0x0F;
constexpr ClassID kOPIRuleBoss = kPreflightNativeRuleBase + 0x10;
constexpr ClassID kInteractiveContentRuleBoss = kPreflightNativeRuleBase + 0x11;
constexpr ClassID kCMYPlatesRuleBoss = kPreflightNativeRuleBase + 0x12;
constexpr ClassID kTransparencyBlendingRuleBoss = kPreflightNativeRuleBase + 0x13;
constexpr ClassID kBlankPagesRuleBoss = kPreflightNativeRuleBase + 0x14;
constexpr ClassID kBleedTrimHazardRuleBoss = kPreflightNativeRuleBase + 0x15;
constexpr ClassID kConditionIndicatorsRuleBoss = kPreflightNativeRuleBase + 0x16;
constexpr ClassID kTextOverridesRuleBoss = kPreflightNativeRuleBase + 0x17;
constexpr ClassID kCrossReferencesRuleBoss = kPreflightNativeRuleBase + 0x18;
constexpr ClassID kOverprintRuleBoss = kPreflightNativeRuleBase + 0x19;
constexpr ClassID kRegistrationRuleBoss = kPreflightNativeRuleBase + 0x1A;
constexpr ClassID kLayerVisibilityRuleBoss = kPreflightNativeRuleBase + 0x1B;
constexpr ClassID kMissingGlyphRuleBoss = kPreflightNativeRuleBase + 0x1C;
constexpr ClassID kScaledGraphicsRuleBoss = kPreflightNativeRuleBase + 0x1D;
constexpr ClassID kSpellCheckRuleBoss = kPreflightNativeRuleBase + 0x1E;
constexpr ClassID kHiddenPageItemRuleBoss = kPreflightNativeRuleBase + 0x1F;
constexpr ClassID kTrackedChangeRuleBoss = kPreflightNativeRuleBase + 0x20;
constexpr ClassID kUnresolvedCaptionVariableRuleBoss = kPreflightNativeRuleBase + 0x21;
constexpr ClassID kMultiPageSizesRuleBoss = kPreflightNativeRuleBase + 0x22;
constexpr ClassID kSpanColumnsRuleBoss = kPreflightNativeRuleBase + 0x23;
constexpr ClassID kInaccessibleUrlLinkRuleBoss = kPreflightNativeRuleBase + 0x24;
constexpr ClassID kMathExprPlaceHolderRuleBoss = kPreflightNativeRuleBase + 0x25;
constexpr ClassID kPreflightNativeRuleLast = kPreflightNativeRuleBase + 0x3F;

// Implementations.
constexpr ImplementationID kPreflightManagerImpl = 0x5200;
constexpr ImplementationID kPreflightRuleRegistryImpl = 0x5201;
constexpr ImplementationID kPreflightProcessManagerImpl = 0x5202;
constexpr ImplementationID kPreflightRuleInfoImpl = 0x5203;
constexpr ImplementationID kPreflightRuleDataImpl = 0x5204;
constexpr ImplementationID kPreflightRuleListImpl = 0x5205;
constexpr ImplementationID kPreflightProfileImpl = 0x5206;
constexpr ImplementationID kPreflightProfileListImpl = 0x5207;
constexpr ImplementationID kPreflightOptionsImpl = 0x5208;
constexpr ImplementationID kPreflightBookOptionsImpl = 0x5209;
constexpr ImplementationID kPreflightDocumentProcessImpl = 0x520A;
constexpr ImplementationID kPreflightResultsImpl = 0x520B;
constexpr ImplementationID kPreflightReportWriterImpl = 0x520C;
constexpr ImplementationID kPreflightCommandImpl = 0x520D;

// Change messages.
// On IID_IPREFLIGHTPROCESSMANAGER (the manager's subject); changedBy: the IPreflightProcess.
constexpr ChangeID kPreflightProcessChangedMsg = 0x5300;      // a process's state or results changed
constexpr ChangeID kPreflightProcessListChangedMsg = 0x5301;  // a process was created or removed
// On IID_IPREFLIGHTPROFILELIST (the list's subject); changedBy: const UIDRef* of the profile.
constexpr ChangeID kPreflightProfileAddedMsg = 0x5302;
constexpr ChangeID kPreflightProfileRemovedMsg = 0x5303;
constexpr ChangeID kPreflightProfileListChangedMsg = 0x5304;  // several at once (undo, reload); changedBy null
// On IID_IPREFLIGHTPROFILE (the list's subject); changedBy: const UIDRef* of the profile.
constexpr ChangeID kPreflightProfileChangedMsg = 0x5305;
// On IID_IPREFLIGHTPROFILELIST, on the subject of the document's list and of the
// document's root boss: the document's embedded profiles changed; changedBy: IDataBase*.
constexpr ChangeID kPreflightEmbeddedProfileChangedMsg = 0x5306;
// On IID_IPREFLIGHTOPTIONS / IID_IPREFLIGHTBOOKOPTIONS; changedBy: the options interface.
constexpr ChangeID kPreflightOptionsChangedMsg = 0x5307;
constexpr ChangeID kPreflightBookOptionsChangedMsg = 0x5308;

// Error codes of the engine's commands (besides the core ones of ZmTypes.h).
constexpr ErrorCode kPreflightBuiltInProfileError = 0x5400;  // the built-in profile cannot be deleted
constexpr ErrorCode kPreflightNoDocumentError = 0x5401;      // the database is not an open document (or book)
constexpr ErrorCode kPreflightNotEmbeddedError = 0x5402;     // the document has no embedded profile
