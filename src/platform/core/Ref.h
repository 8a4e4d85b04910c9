#pragma once

#include <memory>

namespace platform {

/// A weak reference to an engine object (a scene object or a component). Once the engine has swept a
/// destroyed object, every reference to it reads as absent, so `if (ref)` is the liveness test.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  Ref(const std::shared_ptr<U>& object) : weak_(object), object_(object.get()) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.lock()) {}

  /// The object, or nullptr when it is absent or gone. Reads are many (every frame, every script): a
  /// liveness check is one load, where locking the weak pointer takes and drops a count.
  T* get() const { return weak_.expired() ? nullptr : object_; }
  /// As get(), but also nullptr once the object is marked for destruction (it goes at the frame's sweep).
  T* live() const {
    T* object = get();
    return object && !object->isBeingDestroyed() ? object : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !weak_.expired(); }
  std::shared_ptr<T> lock() const { return weak_.lock(); }
  const std::weak_ptr<T>& weak() const { return weak_; }
  void reset() {
    weak_.reset();
    object_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> weak_;
  T* object_ = nullptr;  ///< valid while weak_ has not expired
};

}  // namespace platform
