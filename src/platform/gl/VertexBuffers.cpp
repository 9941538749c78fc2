/*
 * Describes vertex inputs to OpenGL and refills buffers.
 */
#include "platform/gl/VertexBuffers.h"

#include <GLES3/gl3.h>

namespace engine {

void DeclareAttribute(unsigned location, int floats, std::size_t offset, std::size_t vertexSize) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexSize),
                          BufferOffset(offset));
}

void StreamInto(unsigned target, unsigned buffer, std::span<const std::byte> bytes) {
    // Replacing the whole store can spare a wait for draws that still read the old one; the buffer
    // stays bound.
    glBindBuffer(target, buffer);
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

}  // namespace engine
