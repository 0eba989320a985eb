// The host's plain value data: IBoolData, IIntData, IStringData and
// IClassIDData, each persistent with its one value.
#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IClassIDData.h"
#include "host/ui/IIntData.h"
#include "host/ui/IStringData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// The pattern of all four classes: Set changes the value after PreDirty, the getter returns it,
// and ReadWrite passes it through a stream. They differ only in the value's type, its default and
// the Xfer call.
class BoolData final : public CZmUnknown<IBoolData> {
public:
  explicit BoolData(IZmUnknown* boss) : CZmUnknown<IBoolData>(boss) {}
  void Set(bool value) override {
    // Must come before the assignment, while the old value is still in place. It is called even
    // when the new value equals the old one.
    PreDirty();
    fValue = value;
  }
  bool GetBool() const override { return fValue; }
  // The field itself is handed to the stream, so reading fills it directly, without going through
  // Set or PreDirty. The implementation ID plays no part in the format.
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferBool(fValue); }

private:
  bool fValue = false;
};

class IntData final : public CZmUnknown<IIntData> {
public:
  explicit IntData(IZmUnknown* boss) : CZmUnknown<IIntData>(boss) {}
  void Set(int32 value) override {
    PreDirty();
    fValue = value;
  }
  int32 GetInt() const override { return fValue; }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferInt32(fValue); }

private:
  int32 fValue = 0;
};

class StringData final : public CZmUnknown<IStringData> {
public:
  explicit StringData(IZmUnknown* boss) : CZmUnknown<IStringData>(boss) {}
  void Set(const WideString& value) override {
    PreDirty();
    fValue = value;
  }
  // Returns a reference to the field, so a later Set changes what the caller sees; copy the string
  // to keep the old text.
  const WideString& GetString() const override { return fValue; }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferWideString(fValue); }

private:
  WideString fValue;
};

class ClassIDData final : public CZmUnknown<IClassIDData> {
public:
  explicit ClassIDData(IZmUnknown* boss) : CZmUnknown<IClassIDData>(boss) {}
  void Set(ClassID cls) override {
    PreDirty();
    fValue = cls;
  }
  ClassID GetClassID() const override { return fValue; }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferID(fValue); }

private:
  // A new object holds kInvalidClass until Set or a read gives it a class.
  ClassID fValue = kInvalidClass;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(BoolData, kBoolDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(IntData, kIntDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(StringData, kStringDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(ClassIDData, kClassIDDataImpl);

}  // namespace layoria
