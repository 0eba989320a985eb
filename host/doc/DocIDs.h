// Identifiers of documents, books, layout views and the active context (host
// space 0x4000-0x4FFF), and the values that plug-ins program to and that
// are fixed: the document file handler 351, the document's plug-in data
// 366, the page-list protocols 1281 and 19458, the book's print data 2581,
// the verify-save option 3689, the open-document command data 29451 and
// the document command utilities 65558.
//
//   0x4000-0x40FF  interfaces (each also the protocol its object announces on)
//   0x4100-0x41FF  boss classes
//   0x4200-0x42FF  implementations (the host's: layoria/doc/objects/DocImplIDs.h)
//   0x4300-0x43FF  change messages
//   0x4400-0x44FF  error codes
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces.
constexpr InterfaceID IID_IDOCUMENT = 0x4000;  // also the document protocol
constexpr InterfaceID IID_ILAYOUTVIEW = 0x4001;
constexpr InterfaceID IID_IDOCUMENTPRESENTATION = 0x4002;
constexpr InterfaceID IID_IACTIVECONTEXT = 0x4003;  // also the active-context protocol
constexpr InterfaceID IID_ILAYOUTUIUTILS = 0x4004;
constexpr InterfaceID IID_IDOCUMENTLIST = 0x4005;
constexpr InterfaceID IID_IBOOK = 0x4006;
constexpr InterfaceID IID_IBOOKCONTENTMGR = 0x4007;
constexpr InterfaceID IID_IBOOKCONTENT = 0x4008;
constexpr InterfaceID IID_IBOOKLIST = 0x4009;  // also the protocol of books opening and closing
constexpr InterfaceID IID_IBOOKUTILS = 0x400A;
constexpr InterfaceID IID_IBOOKCONTENTUTILS = 0x400B;
constexpr InterfaceID IID_ISELECTIONMANAGER = 0x400C;
constexpr InterfaceID IID_IDOCFILEHANDLER = 351;      // fixed: on the session
constexpr InterfaceID IID_IDOCUMENTPLUGINDATA = 366;  // fixed: on the document
constexpr InterfaceID IID_IPAGELIST = 1281;           // fixed: also the protocol of pages added or removed
constexpr InterfaceID IID_IPAGENUMBERING = 19458;     // fixed: protocol of page names changing (no interface)
constexpr InterfaceID IID_IBOOKPRINTDATA = 2581;      // fixed: on the book
constexpr InterfaceID IID_IVERIFYSAVEOPTION = 3689;   // fixed: on the document file handler
constexpr InterfaceID IID_IOPENFILECMDDATA = 29451;   // fixed: the open-document command's data
constexpr InterfaceID IID_IDOCUMENTCMDUTILS = 65558;  // fixed: utility that makes document commands

// Boss classes.
constexpr ClassID kDocBoss = 0x4100;                   // the root boss of a document's database
constexpr ClassID kLayoutViewBoss = 0x4101;            // a document's layout view
constexpr ClassID kDocumentPresentationBoss = 0x4102;  // the window that holds a layout view
constexpr ClassID kBookBoss = 0x4103;                  // the root boss of a book's database
constexpr ClassID kBookContentBoss = 0x4104;           // one document of a book, in the book's database
constexpr ClassID kOpenDocCmdBoss = 0x4105;
constexpr ClassID kNewDocCmdBoss = 0x4106;
constexpr ClassID kModifyDocumentCmdBoss = 0x4107;

// Change messages.
// On IID_IDOCUMENT, on the subject of the application (which is also the
// document list's) and of the document's root boss:
constexpr ChangeID kAfterOpenDocMessage = 0x4300;    // app only; changedBy: the ICommand that opened it
constexpr ChangeID kAfterNewDocMessage = 0x4301;     // app only; changedBy: the ICommand that made it
constexpr ChangeID kBeforeCloseDocMessage = 0x4302;  // changedBy: the IDocument
constexpr ChangeID kAfterCloseDocMessage = 0x4303;   // app only; changedBy: null (the document is gone)
constexpr ChangeID kAfterSaveDocMessage = 0x4304;    // changedBy: the IDocument
// Document only, changedBy the IDocument: its contents changed (through a
// command, its undo or its redo), and its name changed.
constexpr ChangeID kDocumentChangedMessage = 0x4305;
constexpr ChangeID kDocumentNameChangedMessage = 0x4306;
// On IID_IPAGELIST (pages added, removed or moved) and IID_IPAGENUMBERING
// (page names changed), on the document's subject; changedBy: the IPageList.
constexpr ChangeID kPageListChangedMessage = 0x4310;
constexpr ChangeID kPageNumberingChangedMessage = 0x4311;
// On IID_IACTIVECONTEXT, on the session's subject; changedBy: the IActiveContext.
constexpr ChangeID kActiveDocumentChangedMessage = 0x4320;  // the front document changed
constexpr ChangeID kActiveViewChangedMessage = 0x4321;      // the front layout view changed
// On IID_ILAYOUTVIEW / IID_ISELECTIONMANAGER, on the view's subject.
constexpr ChangeID kLayoutViewPageChangedMessage = 0x4330;  // changedBy: the ILayoutView
constexpr ChangeID kSelectionChangedMessage = 0x4331;       // changedBy: the ISelectionManager
// On IID_IBOOKLIST, on the session's subject; changedBy: the IBook (null
// for a current book that became none).
constexpr ChangeID kAfterOpenBookMessage = 0x4340;
constexpr ChangeID kBeforeCloseBookMessage = 0x4341;
constexpr ChangeID kCurrentBookChangedMessage = 0x4342;
constexpr ChangeID kAfterSaveBookMessage = 0x4343;
// On the book's subject: IID_IBOOK (a setting such as the pagination
// changed; changedBy: the IBook) and IID_IBOOKCONTENTMGR (the selection in
// the book panel changed; changedBy: the IBookContentMgr).
constexpr ChangeID kBookChangedMessage = 0x4344;
constexpr ChangeID kBookSelectionChangedMessage = 0x4345;

// Error codes (besides the core ones of ZmTypes.h).
constexpr ErrorCode kDocNoFileError = 0x4400;      // never saved: a file must be chosen first
constexpr ErrorCode kDocReadOnlyError = 0x4401;    // opened read-only: save it under another file
constexpr ErrorCode kDocVerifyError = 0x4402;      // the saved file does not read back as written
constexpr ErrorCode kDocVersionError = 0x4403;     // a file of a format version this host does not read
constexpr ErrorCode kDocNotOpenError = 0x4404;     // the reference names no open document (or book)
