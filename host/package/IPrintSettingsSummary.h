// The print settings of a document as twenty-two ready-made lines, in the
// order the print settings panel lists them (GetText(0) .. GetText(21)).
// Class kPrintSettingsSummaryBoss (80390); the boss's IBoolData (4099) set
// true says a book is being summarised, whose print data (IBookPrintData,
// given with SetBookPrintData) then takes precedence over the document's.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IBookPrintData;
class IDocument;

class IPrintSettingsSummary : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPRINTSETTINGSSUMMARY };
  static constexpr int32 kLineCount = 22;

  // True when |document| is an open document.
  virtual bool SetDocument(IDocument* document) = 0;
  // Not counted: the book's data is read while the book is open; null drops it.
  virtual void SetBookPrintData(IBookPrintData* bookPrintData) = 0;

  virtual WideString GetPrinter() const = 0;            // 0
  virtual WideString GetPPD() const = 0;                // 1
  virtual WideString GetPaperSize() const = 0;          // 2
  virtual WideString GetOrientation() const = 0;        // 3
  virtual WideString GetScale() const = 0;              // 4
  virtual WideString GetCopies() const = 0;             // 5: with collate and reverse order
  virtual WideString GetPages() const = 0;              // 6
  virtual WideString GetBlankPages() const = 0;         // 7
  virtual WideString GetNonprinting() const = 0;        // 8
  virtual WideString GetOutput() const = 0;             // 9: composite or separations
  virtual WideString GetTrapping() const = 0;           // 10
  virtual WideString GetFlip() const = 0;               // 11
  virtual WideString GetNegative() const = 0;           // 12
  virtual WideString GetScreening() const = 0;          // 13
  virtual WideString GetCropMarks() const = 0;          // 14
  virtual WideString GetBleedMarks() const = 0;         // 15
  virtual WideString GetRegistrationMarks() const = 0;  // 16
  virtual WideString GetColorBars() const = 0;          // 17
  virtual WideString GetPageInformation() const = 0;    // 18
  virtual WideString GetBleedAndSlug() const = 0;       // 19: document bleed, slug
  virtual WideString GetDownloadFonts() const = 0;      // 20
  virtual WideString GetSendData() const = 0;           // 21
  // Line |n| of the order above; empty out of range.
  virtual WideString GetText(int32 n) const = 0;

 protected:
  ~IPrintSettingsSummary() override = default;
};
