// Installing a test's implementation: persistent exactly when the class
// reads and writes itself, and the stream reaches its ReadWrite.
#include <gtest/gtest.h>

#include "host/core/CZmUnknown.h"
#include "host/core/MemoryStream.h"
#include "tests/support/Install.h"

namespace testsupport_test {

namespace {

class IValue : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = 0x7C20 };
  virtual int32 Get() const = 0;
};

// It has no ReadWrite, which alone makes it the class that must be installed without a persist
// function.
class PlainValue : public CZmUnknown<IValue> {
public:
  explicit PlainValue(IZmUnknown* boss) : CZmUnknown<IValue>(boss) {}
  int32 Get() const override { return 1; }
};

class StoredValue : public CZmUnknown<IValue> {
public:
  explicit StoredValue(IZmUnknown* boss) : CZmUnknown<IValue>(boss) {}
  int32 Get() const override { return fValue; }
  // This overrides nothing; its presence in the class is what marks it as persistent. The one
  // XferInt32 call serves both directions, since it takes the value by reference: a reading stream
  // fills fValue, a writing one takes it.
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferInt32(fValue); }

private:
  int32 fValue = 0;
};

// Checked while compiling, so a mistake in telling the two apart stops the build before the test
// can run.
static_assert(!testsupport::kIsPersistent<PlainValue>);
static_assert(testsupport::kIsPersistent<StoredValue>);

TEST(Install, PersistentExactlyWhenTheClassReadsAndWritesItself) {
  constexpr PluginID kOwner = 0x7C00;
  layoria::ObjectModel model;
  testsupport::Install<PlainValue>(model, kOwner, 0x7C21);
  testsupport::Install<StoredValue>(model, kOwner, 0x7C22);
  EXPECT_EQ(model.CountImplementations(kOwner), 2);
  const ImplementationFactory* plain = model.FindFactory(0x7C21);
  const ImplementationFactory* stored = model.FindFactory(0x7C22);
  ASSERT_TRUE(plain && stored);
  EXPECT_EQ(plain->fPersist, nullptr);
  ASSERT_NE(stored->fPersist, nullptr);
  EXPECT_EQ(stored->fSize(), sizeof(StoredValue));

  // The factory makes the class and hands the stream to its ReadWrite.
  IZmUnknown* impl = stored->fCreate(nullptr);
  // The stream is written by hand with 42. As fValue starts at 0, getting 42 back shows that the
  // factory's function reached ReadWrite.
  MemoryStream out;
  int32 value = 42;
  out.XferInt32(value);
  MemoryStream in(out.TakeBuffer());
  stored->fPersist(impl, &in, 0x7C22);
  // The cast holds because this factory makes a StoredValue and nothing else.
  EXPECT_EQ(static_cast<StoredValue*>(impl)->Get(), 42);
  // What the factory created is given back through the same factory, not deleted directly.
  stored->fDestroy(impl);
}

}  // namespace

}  // namespace testsupport_test
