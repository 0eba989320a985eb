// ISelectionManager of kLayoutViewBoss: the frames selected in the view,
// kept to frames the document still has.
#include <algorithm>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/ISelectionManager.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/LayoutView.h"

namespace layoria::doc {
namespace {

// Keeps the selected frame IDs of one layout view and tells the view and its observers when a call
// changes them. The IDs are checked against the model of the view's document, looked up afresh
// through the workspace on each use. Frames deleted meanwhile are dropped when the selection is
// next read or set, without an announcement.
class LayoutSelection final : public CZmUnknown<ISelectionManager> {
public:
  explicit LayoutSelection(IZmUnknown* boss) : CZmUnknown<ISelectionManager>(boss) {}

  IDataBase* GetDataBase() const override {
    InterfacePtr<ILayoutView> view(this, IID_ILAYOUTVIEW);
    auto* layout = dynamic_cast<LayoutView*>(view.get());
    return layout ? layout->GetDocumentDataBase() : nullptr;
  }

  // Replaces the stored vector on each call, so iterators into an earlier result do not survive
  // the next one. Without a model the selection becomes empty.
  const std::vector<uint32>& GetSelectedFrames() const override {
    // Frames deleted since they were selected are no longer selected.
    const Document* model = Model();
    std::vector<uint32> kept;
    for (uint32 id : fFrames)
      if (model && model->FindFrame(id)) kept.push_back(id);
    fFrames = std::move(kept);
    return fFrames;
  }

  // Unknown IDs and repeats are skipped, keeping first-seen order: {7, 7, 9} with 9 deleted gives
  // {7}. The result is true only when the selection changed.
  bool SelectFrames(const std::vector<uint32>& frameIDs) override {
    const Document* model = Model();
    std::vector<uint32> chosen;
    for (uint32 id : frameIDs)
      if (model && model->FindFrame(id) && std::find(chosen.begin(), chosen.end(), id) == chosen.end())
        chosen.push_back(id);
    // Prunes fFrames before the comparison; chosen is already built, so frameIDs may be the vector
    // GetSelectedFrames returned.
    GetSelectedFrames();
    // Order counts: {3, 5} after {5, 3} is a change.
    if (chosen == fFrames) return false;
    fFrames = std::move(chosen);
    Announce();
    return true;
  }

  void DeselectAll() override {
    if (fFrames.empty()) return;
    fFrames.clear();
    Announce();
  }

private:
  const Document* Model() const {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    IDataBase* db = GetDataBase();
    return workspace && db ? workspace->GetModel(db) : nullptr;
  }
  void Announce() {
    InterfacePtr<ILayoutView> view(this, IID_ILAYOUTVIEW);
    // The view hears first, then the subject's observers; fFrames must already hold the new
    // selection.
    if (auto* layout = dynamic_cast<LayoutView*>(view.get())) layout->SelectionChanged();
    if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject)
      subject->Change(kSelectionChangedMessage, IID_ISELECTIONMANAGER, static_cast<ISelectionManager*>(this));
  }

  mutable std::vector<uint32> fFrames;
};

}  // namespace

LAYORIA_REGISTER_IMPL(LayoutSelection, kLayoutSelectionImpl);

}  // namespace layoria::doc
