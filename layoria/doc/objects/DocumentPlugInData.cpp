// IDocumentPlugInData of kDocBoss: the plug-ins the document's model records.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocumentPlugInData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Reads the plug-in records of a document straight from the model that the workspace holds for
// this boss's database. Access by index checks the range, and access by ID goes through one shared
// search. Without a model the count is 0, names are empty and nothing is found.
class DocumentPlugInData final : public CZmUnknown<IDocumentPlugInData> {
public:
  explicit DocumentPlugInData(IZmUnknown* boss) : CZmUnknown<IDocumentPlugInData>(boss) {}

  int32 CountPlugIns() const override {
    const Document* model = Model();
    return model ? static_cast<int32>(model->plugins.size()) : 0;
  }
  PluginID GetNthPlugInID(int32 n) const override {
    const Document* model = Model();
    // 0 is the answer for a bad index: with three records, 0 to 2 are valid, while -1 and 3 return
    // 0.
    if (!model || n < 0 || n >= static_cast<int32>(model->plugins.size())) return 0;
    return model->plugins[static_cast<std::size_t>(n)].id;
  }
  bool HasPlugIn(PluginID plugIn) const override { return Find(plugIn) != nullptr; }
  WideString GetPlugInName(PluginID plugIn) const override {
    const PluginData* data = Find(plugIn);
    return data ? WideString(data->name) : WideString();
  }

private:
  const Document* Model() const {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetModel(::GetDataBase(this)) : nullptr;
  }
  // Scans in stored order, so the first record wins if an ID occurs twice. The pointer leads into
  // the model's own vector and must be used before that vector changes.
  const PluginData* Find(PluginID plugIn) const {
    const Document* model = Model();
    if (!model) return nullptr;
    for (const PluginData& data : model->plugins)
      if (data.id == plugIn) return &data;
    return nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentPlugInData, kDocumentPlugInDataImpl);

}  // namespace layoria::doc
