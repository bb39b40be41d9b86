#pragma once
// A provider's ratio over an editor-set divisor (a target, duration or
// distance). A divisor of 0 is a content mistake: the provider reports 1
// (nothing done) instead of NaN or infinity, and says so once.
#include <optional>
#include <string_view>

namespace engine {
class Component;
}

namespace vandoly {

class ZeroDivisorGuard {
 public:
  // numerator ÷ divisor, or none (with one logged error per guard) when the
  // divisor is 0. `field` names the divisor in the message.
  std::optional<float> divide(const engine::Component& provider, std::string_view field, float numerator,
                              float divisor);

 private:
  bool reported_ = false;
};

}  // namespace vandoly
