// Identifiers of the host's package engine (host space 0x6000-0x6FFF), and
// the values that plug-ins program to and that are fixed: the package
// preferences 80385 and target 80403 on the application, the document
// package data 80392, the print-settings summary 80390 with its interface
// 80391, the book package data 80399 and the package utilities 80402.
//
//   0x6000-0x60FF  interfaces
//   0x6100-0x61FF  boss classes
//   0x6200-0x62FF  implementations (the host's: layoria/package/PackageImplIDs.h)
//   0x6300-0x63FF  change messages
//   0x6400-0x64FF  error codes
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces.
// The host services that the package dialog's panels call (fixed values):
constexpr InterfaceID IID_INUMBERFORMATSETTINGS = 269;    // on the session
constexpr InterfaceID IID_IPLUGINQUERY = 370;             // on the session
constexpr InterfaceID IID_ISPREADUTILS = 1352;            // a utility
constexpr InterfaceID IID_IHIDDENSPREADPREFS = 9479;      // on the session
constexpr InterfaceID IID_IFONTMGR = 15873;               // on the session
constexpr InterfaceID IID_IFONTFILEQUERY = 15903;         // on the session
constexpr InterfaceID IID_IDOCUMENTFONT = 15875;          // on a document's font objects
constexpr InterfaceID IID_IPAGENAMEPREFS = 19462;         // on the session
constexpr InterfaceID IID_ICOLORMANAGEMENTUTILS = 31764;  // a utility
constexpr InterfaceID IID_ILINKRESOURCEUTILS = 35917;     // a utility
constexpr InterfaceID IID_IURIUTILS = 35944;              // a utility
constexpr InterfaceID IID_IRELINKUTILS = 113423;          // a utility
constexpr InterfaceID IID_IMISSINGLINKUTILS = 138496;     // a utility
// The package engine's own:
constexpr InterfaceID IID_IPACKAGEPREFERENCES = 80385;    // fixed: on the application
constexpr InterfaceID IID_IPRINTSETTINGSSUMMARY = 80391;  // fixed: on the print-settings summary
constexpr InterfaceID IID_IPACKAGEUTILS = 80402;          // fixed: a utility (Utils<IPackageUtils>)
constexpr InterfaceID IID_IPACKAGETARGET = 80403;         // fixed: on the application
constexpr InterfaceID IID_IDOCUMENTPACKAGEDATA = 0x6000;  // on the document package data
constexpr InterfaceID IID_IBOOKPACKAGEDATA = 0x6001;      // on the book package data
constexpr InterfaceID IID_IFONTREPLACEUTILS = 0x6002;     // a utility: the Find Font dialog's work
// Package jobs, the printing instructions and the reports:
constexpr InterfaceID IID_IPRINTINGINSTRUCTIONS = 80389;  // fixed: on the application
constexpr InterfaceID IID_IPACKAGEREPORT = 80396;         // fixed: on the package report service
constexpr InterfaceID IID_IPACKAGEREPORTWRITER = 80397;   // fixed: on the report writer
constexpr InterfaceID IID_IBOOKPACKAGEJOB = 80401;        // fixed: on the book package job
constexpr InterfaceID IID_IDOCUMENTPACKAGEJOB = 0x6003;   // on the document package job
constexpr InterfaceID IID_IPDFPRESETPREFS = 9493;         // fixed: on the session
constexpr InterfaceID IID_IPDFEXPORTPRESETS = 9667;       // fixed: a utility
// Host services that the package workflow uses:
constexpr InterfaceID IID_IPACKAGEJOBHOLDER = 4120;       // fixed: on the object that runs a package dialog
constexpr InterfaceID IID_IUSAGEREPORT = 90472;           // fixed: on the session
constexpr InterfaceID IID_IRECENTFILELIST = 90919;        // fixed: a utility
constexpr InterfaceID IID_ISUPPRESSEDUI = 91167;          // fixed: on the session
constexpr ProtocolID IID_IRECENTFILELISTPROTOCOL = 3601;  // fixed: the recent files' protocol
constexpr ChangeID kRecentFileListChangedMessage = 3593;  // fixed: the recent files changed

// Boss classes.
constexpr ClassID kPrintSettingsSummaryBoss = 80390;  // fixed
constexpr ClassID kDocumentPackageDataBoss = 80392;   // fixed
constexpr ClassID kBookPackageDataBoss = 80399;       // fixed
constexpr ClassID kDocumentFontBoss = 0x6120;         // a document's font object (IDocumentFont)
constexpr ClassID kDocumentPackageJobBoss = 80393;    // fixed
constexpr ClassID kPackageReportBoss = 80395;         // fixed
constexpr ClassID kPackageReportWriterBoss = 80396;   // fixed
constexpr ClassID kBookPackageJobBoss = 80400;        // fixed
constexpr ClassID kRecentFileListSubjectBoss = 0x6100;  // the subject of the recent files
// The job holder's implementation, for a plug-in's object that runs a
// package dialog (its class lists IID_IPACKAGEJOBHOLDER with it).
constexpr ImplementationID kPackageJobHolderImpl = 0x6227;

// Global error codes that gathering leaves (ErrorUtils::ZmGetGlobalErrorCode):
// 0 gathered without a reportable problem, 1 gathered but a font or a link
// has a problem, 2 nothing could be gathered (no document, no model).
constexpr ErrorCode kPackageGatherProblem = 1;
constexpr ErrorCode kPackageGatherFailed = 2;
