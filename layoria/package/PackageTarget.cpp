// IPackageTarget of the application boss: the document or book being packaged.
#include "host/core/CZmUnknown.h"
#include "host/core/CoreIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IBook.h"
#include "host/package/IPackageTarget.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

class PackageTarget final : public CZmUnknown<IPackageTarget> {
 public:
  explicit PackageTarget(IZmUnknown* boss) : CZmUnknown<IPackageTarget>(boss) {}

  void SetTarget(IZmUnknown* target, bool isBook) override {
    fTarget = InterfacePtr<IZmUnknown>(target ? target->QueryInterface(IID_IUNKNOWN) : nullptr);
    fIsBook = isBook;
    fBook = isBook && fTarget ? InterfacePtr<IBook>(fTarget) : InterfacePtr<IBook>();
  }
  bool IsBook() const override { return fIsBook; }
  IBook* GetBook() const override { return fBook.get(); }

 private:
  InterfacePtr<IZmUnknown> fTarget;  // the target's boss
  InterfacePtr<IBook> fBook;
  bool fIsBook = false;
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageTarget, kPackageTargetImpl);

}  // namespace layoria::package
