// Owning smart pointer for one reference to an interface.
#pragma once

#include <utility>

#include "host/core/IZmUnknown.h"

template <class T>
class InterfacePtr {
public:
  InterfacePtr() = default;
  InterfacePtr(std::nullptr_t) {}

  // Takes over a reference that the caller already holds (the result of a
  // Query... function).
  explicit InterfacePtr(T* adopted) : fPtr(adopted) {}

  // Queries |from| for T (by its default interface ID, or by |iid|).
  InterfacePtr(const IZmUnknown* from, InterfaceID iid) : fPtr(Query(from, iid)) {}
  template <class U>
    requires(!std::is_same_v<U, T>)
  explicit InterfacePtr(const U* from) : fPtr(Query(from, DefaultIIDOf<T>())) {}
  template <class U>
  explicit InterfacePtr(const InterfacePtr<U>& from) : fPtr(Query(from.get(), DefaultIIDOf<T>())) {}
  template <class U>
  InterfacePtr(const InterfacePtr<U>& from, InterfaceID iid) : fPtr(Query(from.get(), iid)) {}

  InterfacePtr(const InterfacePtr& other) : fPtr(other.fPtr) {
    if (fPtr) fPtr->AddRef();
  }
  InterfacePtr(InterfacePtr&& other) noexcept : fPtr(std::exchange(other.fPtr, nullptr)) {}
  InterfacePtr& operator=(const InterfacePtr& other) {
    if (this != &other) reset(other.fPtr, true);
    return *this;
  }
  InterfacePtr& operator=(InterfacePtr&& other) noexcept {
    if (this != &other) {
      T* old = std::exchange(fPtr, std::exchange(other.fPtr, nullptr));
      if (old) old->Release();
    }
    return *this;
  }
  ~InterfacePtr() {
    if (fPtr) fPtr->Release();
  }

  T* get() const { return fPtr; }
  T* operator->() const { return fPtr; }
  T& operator*() const { return *fPtr; }
  explicit operator bool() const { return fPtr != nullptr; }
  bool operator==(const InterfacePtr& other) const { return fPtr == other.fPtr; }
  bool operator==(std::nullptr_t) const { return fPtr == nullptr; }

  // Hands the reference to the caller.
  T* forget() { return std::exchange(fPtr, nullptr); }
  void reset(T* p = nullptr, bool addRef = false) {
    if (p && addRef) p->AddRef();
    T* old = std::exchange(fPtr, p);
    if (old) old->Release();
  }

private:
  static T* Query(const IZmUnknown* from, InterfaceID iid) {
    return from ? static_cast<T*>(from->QueryInterface(iid)) : nullptr;
  }
  T* fPtr = nullptr;
};
