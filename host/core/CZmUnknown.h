// The base of every implementation: it belongs to one boss, shares that
// boss's reference count and finds its siblings through the boss.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"

class IZmStream;

namespace ObjectModelUtils {
// Announces that |impl| (an implementation of |boss|) is about to change its
// persistent data, so that the database can record the old state for undo
// and mark itself changed. Implemented by the host.
HOST_API void PreDirty(const IZmUnknown* boss, const IZmUnknown* impl);
}  // namespace ObjectModelUtils

template <class IFace>
class HOST_API CZmUnknown : public IFace {
public:
  explicit CZmUnknown(IZmUnknown* boss) : fBoss(boss) {}
  CZmUnknown(const CZmUnknown&) = delete;
  CZmUnknown& operator=(const CZmUnknown&) = delete;

  IZmUnknown* QueryInterface(InterfaceID iid) const override { return fBoss->QueryInterface(iid); }
  void AddRef() const override { fBoss->AddRef(); }
  void Release() const override { fBoss->Release(); }

  // The boss this implementation belongs to (not counted).
  IZmUnknown* GetBoss() const { return fBoss; }

protected:
  ~CZmUnknown() override = default;
  void PreDirty() { ObjectModelUtils::PreDirty(fBoss, this); }

private:
  IZmUnknown* fBoss;
};
