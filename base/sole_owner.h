#pragma once

#include <utility>

// Sole owner of a handle that the system gives out (a kernel object, a GDI
// object, an icon), given back with it through `Release`, the system's call
// that frees such a handle (CloseHandle, DeleteObject, ...); a null handle
// owns nothing. It moves, and never copies.
template <class Handle, auto Release>
class SoleOwner {
 public:
  SoleOwner() = default;
  explicit SoleOwner(Handle handle) : handle_(handle) {}
  SoleOwner(SoleOwner&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  SoleOwner& operator=(SoleOwner&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~SoleOwner() {
    if (handle_) Release(handle_);
  }
  Handle Get() const { return handle_; }

 private:
  Handle handle_ = nullptr;
};
