// IPackageTarget of the application boss: the document or book being
// packaged. It keeps the target's database, not a count on it, so that a
// target that closes is simply gone.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBook.h"
#include "host/package/IPackageTarget.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

class PackageTarget final : public CZmUnknown<IPackageTarget> {
 public:
  explicit PackageTarget(IZmUnknown* boss) : CZmUnknown<IPackageTarget>(boss) {}

  void SetTarget(IZmUnknown* target, bool isBook) override {
    fTarget = target ? ::GetDataBase(target) : nullptr;
    fIsBook = isBook;
  }
  bool IsBook() const override { return fIsBook; }
  IBook* GetBook() const override {
    doc::BookShelf* shelf = doc::BookShelf::Current();
    return fIsBook && fTarget && shelf && shelf->IsOpen(fTarget) ? shelf->GetBook(fTarget) : nullptr;
  }

 private:
  IDataBase* fTarget = nullptr;  // the target's database
  bool fIsBook = false;
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageTarget, kPackageTargetImpl);

}  // namespace layoria::package
