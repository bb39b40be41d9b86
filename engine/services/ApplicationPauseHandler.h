#pragma once
// A behaviour that wants to know when the app goes to the background and
// comes back also derives from this; Application::pause and resume tell every
// live one (services/Application.h).
//
//   class Sleeper : public engine::Behaviour, public engine::ApplicationPauseHandler {
//     void onApplicationPause(bool paused) override { ... }
//   };
namespace engine {

class ApplicationPauseHandler {
 public:
  virtual ~ApplicationPauseHandler() = default;
  // True as the app goes to the background, false as it comes back.
  virtual void onApplicationPause(bool paused) = 0;
};

}  // namespace engine
