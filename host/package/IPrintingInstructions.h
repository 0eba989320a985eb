// The printing instructions that go into a package as its instructions
// file: fifteen texts, the first the file's name. Kept in the application's
// preferences, so they are remembered from one package to the next. On the
// application boss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IPrintingInstructions : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPRINTINGINSTRUCTIONS };

  enum Field : int32 {
    kFileName = 0,
    kContact,
    kCompany,
    kAddress,
    kCity,
    kState,
    kPostalCode,
    kCountry,
    kPhone,
    kFax,
    kEmail,
    kJobName,
    kDeliveryDate,
    kOutputDevice,
    kComments,
    kFieldCount  // 15
  };

  // "" for an unknown field.
  virtual WideString GetField(int32 field) const = 0;
  // kInvalidParameterError for an unknown field; kFileError (nothing
  // changes) when the preferences cannot be written.
  virtual ErrorCode SetField(int32 field, const WideString& value) = 0;
  // The label a field has in the instructions file ("Contact").
  static const char* LabelOf(int32 field);

 protected:
  ~IPrintingInstructions() override = default;
};

inline const char* IPrintingInstructions::LabelOf(int32 field) {
  static const char* const kLabels[kFieldCount] = {
      "File Name", "Contact", "Company", "Address", "City", "State", "Postal Code", "Country",
      "Phone",     "Fax",     "Email",   "Job Name", "Delivery Date", "Output Device", "Comments"};
  return field >= 0 && field < kFieldCount ? kLabels[field] : "";
}
