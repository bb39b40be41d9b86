/*
 * Owns one vertex array object with its vertex and index buffers, fills them and draws ranges of
 * triangles from them. The constructor records the attribute layout once, so upload and draw only
 * have to bind the vertex array and unbind it again. The GL context must be current from
 * construction to destruction.
 */
#include "engine/draw/GlGeometry.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

GlGeometry::GlGeometry() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array remembers this index buffer binding, which is why upload can fill
  // GL_ELEMENT_ARRAY_BUFFER without binding the buffer again. The GL_ARRAY_BUFFER binding is not
  // remembered, so upload repeats that one.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, color)));
  glBindVertexArray(0);
}

GlGeometry::~GlGeometry() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlGeometry::upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, bool streamed) {
  const GLenum usage = streamed ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  glBindVertexArray(0);
}

void GlGeometry::draw(int first, int count) const {
  // An empty range issues no GL call and is not counted.
  if (count <= 0) return;
  glBindVertexArray(vertexArray_);
  // With an index buffer bound, the last argument is a byte offset: first = 6 gives 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)));
  glBindVertexArray(0);
  ++drawCalls_;
}

}  // namespace engine
