#pragma once
// A world with the screen at its default 1080 x 1920, scripted touches, and
// helpers that build overlay canvases and elements placed in screen pixels.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

class UiTest : public WorldTest {
 protected:
  UiTest() { Screen::reset(); }
  ~UiTest() override { Screen::reset(); }

  // An overlay canvas at scale 1: canvas units are screen pixels, and an
  // element anchored at the lower-left corner has its anchored position in pixels.
  Canvas& makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Canvas* canvas = makeObject(name).addComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return *canvas;
  }

  // An element whose lower-left corner is at `corner` of its parent's rectangle.
  template <typename T = Image>
  T& makeElement(const std::string& name, SceneObject& parent, Vec2 corner, Vec2 size) {
    SceneObject& o = makeObject(name, &parent);
    RectTransform& r = RectTransform::of(o);
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(corner);
    T* element = o.getComponent<T>();
    return element ? *element : *o.addComponent<T>();
  }
  template <typename T = Image>
  T& makeElement(const std::string& name, Component& parent, Vec2 corner, Vec2 size) {
    return makeElement<T>(name, parent.object(), corner, size);
  }

  void tap(Vec2 at, int finger = 0) {
    input.touchDown(finger, at);
    input.touchUp(finger);
    stepFrames(2);
  }

  InputSystem& input = world.system<InputSystem>();
  EventSystem& events = world.system<EventSystem>();
};

}  // namespace engine::testing
