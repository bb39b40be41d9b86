/*
 * Compiles a vertex and a fragment stage, links them and owns the resulting GL program. A failure
 * in either step is logged and leaves id_ at 0, which valid() reports and for which uniform()
 * answers -1. Ownership moves between objects together with the cached uniform locations, since
 * those hold only for that one program.
 */
#include "engine/draw/GlProgram.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the terminating null, so the loop below strips it along with
  // trailing newlines.
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
  return text;
}

GLuint compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  Log::error("Shader \"" + name + "\": the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " stage does not compile: " + infoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)) {
  GLuint vertex = compile(name_, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex stage failed, so one run logs the errors of both stages.
  GLuint fragment = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      id_ = program;
    } else {
      Log::error("Shader \"" + name_ + "\": the program does not link: " + infoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // GL keeps an attached shader alive until its program is deleted, so this only gives up our own
  // hold on it. It runs on failure too, where nothing else would free the stage that did compile.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Leaving 0 in the source keeps its destructor from deleting the program that moved here.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : name_(std::move(other.name_)), id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    name_ = std::move(other.name_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

int GlProgram::uniform(const char* uniformName) {
  // The key is the pointer, not the text, so a name must stay at its address unchanged for as long
  // as the program lives.
  auto found = uniforms_.find(uniformName);
  if (found != uniforms_.end()) return found->second;
  const int location = id_ ? glGetUniformLocation(id_, uniformName) : -1;
  // A miss is stored as -1 as well, so absent names are not asked for again; GL ignores uniform
  // writes to location -1.
  uniforms_.emplace(uniformName, location);
  return location;
}

}  // namespace engine
