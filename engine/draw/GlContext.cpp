/*
 * Creates an OpenGL 3.3 core context through EGL without any window or surface. The constructor
 * opens a display, initialises it, selects the OpenGL API, creates the context and makes it
 * current, in that order since each step needs the one before. Each of these steps throws
 * GlUnavailable when it fails.
 */
#include "engine/draw/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

namespace engine {
namespace {

// Matches whole names in a space-separated list: EGL_EXT_platform is not found inside
// EGL_EXT_platform_device, because an underscore follows it. A null list counts as empty.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
    if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
  return false;
}

// Call straight after the failing EGL call, since eglGetError reports the latest call and clears
// the code as it is read.
std::string eglFailure(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

// The surfaceless platform needs nothing at all; the device platform is the
// fallback where only that one is offered.
EGLDisplay openDisplay() {
  // Client extensions are queried without a display, because they decide how one can be opened.
  // EGL returns null here if it does not support such a query.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
    if (EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
      return d;
  if (hasExtension(clientExtensions, "EGL_EXT_platform_device")) {
    EGLDeviceEXT device = nullptr;
    EGLint count = 0;
    // Asks for one device at most, so the first one listed is used.
    if (eglQueryDevicesEXT(1, &device, &count) && count > 0)
      if (EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr)) return d;
  }
  return EGL_NO_DISPLAY;
}

}  // namespace

HeadlessGl::HeadlessGl() {
  EGLDisplay display = openDisplay();
  if (display == EGL_NO_DISPLAY) throw GlUnavailable("no EGL display without a window system (is Mesa's EGL installed?)");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) throw GlUnavailable(eglFailure("eglInitialize"));
  display_ = display;
  // EGL's default API is OpenGL ES, so desktop OpenGL must be bound before the context is created.
  if (!eglBindAPI(EGL_OPENGL_API)) throw GlUnavailable(eglFailure("eglBindAPI(OpenGL)"));
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               3,
                               EGL_CONTEXT_MINOR_VERSION,
                               3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  // No config: the context only ever draws into framebuffer objects.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) throw GlUnavailable(eglFailure("creating an OpenGL 3.3 core context"));
  context_ = context;
  makeCurrent();
}

HeadlessGl::~HeadlessGl() {
  if (!display_) return;
  // Released first, because EGL puts off destroying a context while it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  // The display stays initialised: terminating it unloads the driver, whose
  // own bookkeeping then shows up as leaked.
}

// With no surface there is no default framebuffer, so a framebuffer object must be bound before
// drawing. A context is current only for the calling thread.
void HeadlessGl::makeCurrent() {
  if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
    throw GlUnavailable(eglFailure("eglMakeCurrent"));
}

// Describes whichever context is current on this thread, with a question mark for a string the
// driver does not give.
std::string HeadlessGl::describeCurrent() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string("OpenGL ") + (version ? version : "?") + ", " + (renderer ? renderer : "?");
}

}  // namespace engine
