// The plug-ins whose data a document carries (by plug-in ID, with the name
// the document recorded for each). On the document boss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IDocumentPlugInData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTPLUGINDATA };

  virtual int32 CountPlugIns() const = 0;
  // The n-th plug-in's ID, in the document's order; 0 out of range.
  virtual PluginID GetNthPlugInID(int32 n) const = 0;
  virtual bool HasPlugIn(PluginID plugIn) const = 0;
  // The recorded name of the plug-in; empty when the document has no data of it.
  virtual WideString GetPlugInName(PluginID plugIn) const = 0;

protected:
  ~IDocumentPlugInData() override = default;
};
