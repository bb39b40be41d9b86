/*
 * Opens an SDL window with an OpenGL context and runs a world in it until it is closed. The
 * constructor either sets up everything or throws, so the other methods can rely on the window and
 * context. Play repeats one round: pumpEvents turns SDL events into input, the world steps, the
 * renderer draws, and present shows the result. The drawable size kept by updateSize ties these
 * together, since both the mouse mapping and present use it.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/draw/GlRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

SDL_Window* sdlWindow(void* p) { return static_cast<SDL_Window*>(p); }

}  // namespace

// The destructor does not run when a constructor throws, so each failure after SDL_Init undoes by
// hand what was set up before it. The members are assigned only once both window and context
// exist.
DesktopWindow::DesktopWindow(const std::string& title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw DisplayUnavailable(std::string("no display to open a window on (") + SDL_GetError() + ")");
  // Without a display SDL falls back to drivers that show nothing; only a
  // caller who asked for one by name gets it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // The variable only has to be set; its value is not compared with the driver.
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw DisplayUnavailable("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)");
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    // Copied before the cleanup, because later SDL calls may replace the error text.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw DisplayUnavailable("the window could not be opened (" + reason + ")");
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    throw DisplayUnavailable("the window has no OpenGL 3.3 core context (" + reason + ")");
  }
  window_ = window;
  context_ = context;
  // The result is not checked: where the swap does not wait, the delay in play does the pacing.
  SDL_GL_SetSwapInterval(1);
  // Gives Screen its size before the first frame, without waiting for a resize event.
  updateSize();
}

// Reverse order of creation: the context goes before its window, and SDL last.
DesktopWindow::~DesktopWindow() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(sdlWindow(window_));
  SDL_Quit();
}

unsigned DesktopWindow::id() const { return SDL_GetWindowID(sdlWindow(window_)); }

void DesktopWindow::updateSize() {
  // Counted in pixels, which can be more than the window's points on a high-density display.
  SDL_GL_GetDrawableSize(sdlWindow(window_), &width_, &height_);
  Screen::setSize(width_, height_);
}

bool DesktopWindow::pumpEvents(InputSystem& input) {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(sdlWindow(window_), &windowWidth, &windowHeight);
  // Window points (top-left origin) to screen pixels (bottom-left origin).
  const auto toScreen = [&](int x, int y) {
    // Points are scaled to pixels and y is flipped. With a 540x960 window and a 1080x1920
    // drawable, both scales are 2, so a click at (100, 200) becomes (200, 1520). The max keeps a
    // zero-sized window from dividing by zero.
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(windowHeight, 1));
    return Vec2(static_cast<float>(x) * sx, static_cast<float>(windowHeight - y) * sy);
  };
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        // Closing only clears the flag; events still waiting in the queue are handled before the
        // method returns.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
        // Told in the next frame's Input phase, like the touches.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) input.queue(InputEvent::app(InputEvent::Kind::AppPause));
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) input.queue(InputEvent::app(InputEvent::Kind::AppResume));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // pressed_ pairs each down with one up, and it outlives the call because a drag usually
        // spans many frames.
        if (event.button.button == SDL_BUTTON_LEFT && !pressed_) {
          input.touchDown(0, toScreen(event.button.x, event.button.y));
          pressed_ = true;
        }
        break;
      case SDL_MOUSEMOTION:
        // Movement without a held button is dropped, as a finger that is not touching has no
        // position.
        if (pressed_) input.touchMove(0, toScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
          input.touchUp(0, toScreen(event.button.x, event.button.y));
          pressed_ = false;
        }
        break;
      case SDL_KEYDOWN:
        // A held key makes SDL send repeated downs; only the first is passed on.
        if (!event.key.repeat)
          if (auto key = keyOf(event.key.keysym.sym)) input.keyDown(*key);
        break;
      case SDL_KEYUP:
        if (auto key = keyOf(event.key.keysym.sym)) input.keyUp(*key);
        break;
      // Text comes separately from key events, already composed by the keyboard layout or input
      // method.
      case SDL_TEXTINPUT: input.typeText(event.text.text); break;
      default: break;
    }
  }
  return open;
}

// The renderer is local, so it is built while the context exists and gone before the destructor
// deletes that context.
void DesktopWindow::play(World& world) {
  GlRenderer renderer;
  InputSystem& input = world.system<InputSystem>();
  // Whole milliseconds, rounded down: a frameTime of 1/60 second gives 16.
  const auto frameMilliseconds = static_cast<Uint64>(1000.0f * world.clock().frameTime);
  // Events are pumped before the step so that the frame sees the newest input; once the window is
  // closed, no further step runs.
  while (pumpEvents(input)) {
    const Uint64 start = SDL_GetTicks64();
    world.step();
    renderer.drawFrame();
    present(renderer);
    // Where swapping does not wait for the display, keep to real time.
    const Uint64 spent = SDL_GetTicks64() - start;
    // With 16 ms per frame and 5 spent, this waits 11. A frame that overruns gets no delay, and
    // the lost time is not made up. The comparison also keeps the unsigned subtraction from
    // wrapping.
    if (spent < frameMilliseconds) SDL_Delay(static_cast<Uint32>(frameMilliseconds - spent));
  }
}

void DesktopWindow::present(GlRenderer& renderer) {
  renderer.present(width_, height_);
  SDL_GL_SwapWindow(sdlWindow(window_));
}

// Runs of neighbouring keys are mapped by offset: SDLK_c is SDLK_a + 2 and so gives KeyCode::A +
// 2. This holds only while KeyCode lists each run without gaps and in SDL's order.
std::optional<KeyCode> DesktopWindow::keyOf(int sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
  // Starts at 1 because SDL places keypad 0 after keypad 9; that key has its own case below.
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sdlKey - SDLK_KP_1));
  switch (sdlKey) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_PLUS: return KeyCode::Plus;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LGUI: return KeyCode::LeftCommand;
    case SDLK_RGUI: return KeyCode::RightCommand;
    default: return std::nullopt;
  }
}

}  // namespace engine
