#pragma once
// The one warning of a level component that finds the animator, solver or
// puppet it acts on missing (unset, or an empty placeholder): it names the
// component and what is missing, once per component, and the component then
// does nothing. A level keeps playing around a badly wired step.
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace vandoly {

class MissingReferenceWarning {
 public:
  // True when `present`; otherwise warns (the first time only)
  // "<Type> on <path> has no <what>; it does nothing".
  bool check(bool present, const engine::Object& owner, std::string_view what);
  template <typename T>
  bool check(const engine::Ref<T>& reference, const engine::Object& owner, std::string_view what) {
    return check(reference.get() != nullptr, owner, what);
  }
  template <typename T>
  bool check(const T* pointer, const engine::Object& owner, std::string_view what) {
    return check(pointer != nullptr, owner, what);
  }

 private:
  bool warned_ = false;
};

}  // namespace vandoly
