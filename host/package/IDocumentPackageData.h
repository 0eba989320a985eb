// What a document's package holds: its fonts, placed files, inks, print
// settings and plug-in data, gathered from the document and the real files
// (font files, placed files), with counts per section. Class
// kDocumentPackageDataBoss (80392), made fresh for each use:
//
//   InterfacePtr<IDocumentPackageData> data(CreateObject2<IDocumentPackageData>(kDocumentPackageDataBoss));
//   if (data->SetDocument(document)) {
//     data->GatherData();                      // sets the global error code
//     int16 status; int32 used, missing, ...;
//     data->GetFontCounts(status, used, missing, ...);
//   }
//
// Gathering reads and never writes. The show-hidden-data and the two
// show-problems-only choices are kept by the engine per document for the
// rest of the session: a new object for the same document starts with them,
// and with the data gathered last (until FinishData).
//
// The operations it shares with the book package data are IPackageData's.
#pragma once

#include <vector>

#include "host/core/WideString.h"
#include "host/package/IPackageData.h"

class IDocument;

class IDocumentPackageData : public IPackageData {
 public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTPACKAGEDATA };

  // True when |document| is an open document; everything below needs it.
  virtual bool SetDocument(IDocument* document) = 0;
  virtual IDocument* GetDocument() const = 0;  // not counted

  // One line on the print settings ("Printer: ...; Output: ...").
  virtual WideString GetPrintSettingsText() const = 0;
  // The plug-ins whose data the document carries, in the document's order.
  virtual std::vector<PluginID> GetPlugInIDs() const = 0;

 protected:
  ~IDocumentPackageData() override = default;
};
