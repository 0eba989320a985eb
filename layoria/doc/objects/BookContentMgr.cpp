// IBookContentMgr of kBookBoss: the content bosses in book order and the
// book panel's selection (kept in the model, which saves it).
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBookContentMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// Relies on two parallel lists: position i in the shelf's contents and position i in the model's
// documents stand for the same document.
class BookContentMgr final : public CZmUnknown<IBookContentMgr> {
public:
  explicit BookContentMgr(IZmUnknown* boss) : CZmUnknown<IBookContentMgr>(boss) {}

  int32 GetContentCount() const override { return static_cast<int32>(Contents().size()); }
  UID GetNthContent(int32 n) const override {
    const std::vector<UID>& contents = Contents();
    // A position outside the list, negative ones included, gives kInvalidUID.
    return n >= 0 && n < static_cast<int32>(contents.size()) ? contents[static_cast<std::size_t>(n)] : kInvalidUID;
  }
  int32 GetContentLocation(UID content) const override {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->IndexOfContent(::GetDataBase(this), content) : -1;
  }

  UIDList GetSelectedContents() const override {
    UIDList selected(::GetDataBase(this));
    const Book* model = Model();
    const std::vector<UID>& contents = Contents();
    if (!model) return selected;
    // Stops at the end of the shorter list, so a difference in length never reads past either one.
    for (std::size_t i = 0; i < contents.size() && i < model->documents.size(); ++i)
      if (model->documents[i].selected) selected.Append(contents[i]);
    return selected;
  }
  int32 CountSelectedContents() const override { return GetSelectedContents().Length(); }

  // Replaces the selection instead of adding to it: an entry missing from the chosen list is
  // deselected.
  void SetSelectedContents(const UIDList& chosen) override {
    Book* model = Model();
    if (!model) return;
    const std::vector<UID>& contents = Contents();
    bool changed = false;
    for (std::size_t i = 0; i < contents.size() && i < model->documents.size(); ++i) {
      // A UID means something only within its database, so a list from another database matches
      // nothing and clears the selection.
      bool selected = chosen.GetDataBase() == ::GetDataBase(this) && chosen.Contains(contents[i]);
      if (model->documents[i].selected != selected) {
        model->documents[i].selected = selected;
        changed = true;
      }
    }
    // Choosing what is already selected notifies nobody. Current() is not tested again because
    // Model() has just found a shelf.
    if (changed) BookShelf::Current()->NoteSelectionChanged(::GetDataBase(this));
  }

private:
  Book* Model() const {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->GetModel(::GetDataBase(this)) : nullptr;
  }
  const std::vector<UID>& Contents() const {
    // Static so that the returned reference stays valid after the call when there is no shelf.
    static const std::vector<UID> kNone;
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->GetContents(::GetDataBase(this)) : kNone;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookContentMgr, kBookContentMgrImpl);

}  // namespace layoria::doc
