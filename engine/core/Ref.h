#pragma once
// Ref<T>: a weak handle to an Object that reads as null once its target has
// been destroyed. Components keep Refs, never raw pointers, across frames.
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"

namespace engine {

// Thrown by Ref::operator-> on a destroyed or empty target: a programmer's
// mistake, catchable where a caller expects targets to vanish.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for pointers
  Ref(T* target) : target_(target) {  // NOLINT: a pointer converts implicitly
    if (target) lifetime_ = static_cast<const Object*>(target)->lifetime();
  }
  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  T* operator->() const {
    T* t = get();
    if (!t) throw MissingReference("The object of type referenced here has been destroyed or was never set");
    return t;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool isNull() const { return get() == nullptr; }
  void reset() { *this = Ref(); }

  // Equality is by live target: two Refs to destroyed objects are both null.
  template <typename U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // A checked down-cast; null when the target is not a U.
  template <typename U>
  Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
