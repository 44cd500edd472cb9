/*
 * Draws textured, blended quads with bare GLES calls. The constructor leaves its program, texture
 * and buffers bound in the current context, `set` changes only the array in memory, and
 * `drawFrame` uploads that whole array and draws it in batches. Nothing is bound again per frame,
 * so other drawing in the same context would disturb it.
 */
#include "tests/bench/RawQuads.h"

#include <GLES2/gl2.h>

namespace bench {
namespace {

using engine::Quad;
using engine::Vertex;

// The most that 16-bit indices can reach: 16384 × 4 corners use the indices 0 to 65535.
constexpr std::size_t kQuadsPerCall = 16384;

// Maps a 640 × 960 space with its origin at the bottom left to clip space: (640, 960) / (320, 480)
// − 1 gives (1, 1).
constexpr const char* kVertexShader = R"(
    attribute vec2 position; attribute vec2 uv; attribute vec4 color;
    varying vec2 v_uv; varying vec4 v_color;
    void main() { gl_Position = vec4(position / vec2(320.0, 480.0) - 1.0, 0.0, 1.0); v_uv = uv; v_color = color; })";
constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture; varying vec2 v_uv; varying vec4 v_color;
    void main() { gl_FragColor = texture2D(picture, v_uv) * v_color; })";

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    GLuint attribute = 0;
    for (const char* name : {"position", "uv", "color"}) {
        // Takes effect only at linking, so it must come before it; the locations 0, 1 and 2 are
        // those that `drawFrame` fills.
        glBindAttribLocation(program, attribute, name);
        glEnableVertexAttribArray(attribute++);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

} // namespace

RawQuads::RawQuads(const engine::Image& picture, int count) : mQuads(count) {
    useProgram();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The default filter expects mipmaps, and only level 0 is uploaded; without this the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.data());

    std::vector<GLushort> indices;
    // Two triangles share the corners 1 and 2; quad 1 gets 4, 5, 6, 6, 5, 7.
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
}

void RawQuads::set(int index, const engine::Rect& box) {
    constexpr engine::Pixel kWhite{255, 255, 255, 255};
    // The bottom edge takes v = 1, because the picture's first row is uploaded at v = 0 and
    // belongs at the top.
    mQuads[index] = {{{{box.x, box.y}, {0, 1}, kWhite},
                      {{box.right(), box.y}, {1, 1}, kWhite},
                      {{box.x, box.top()}, {0, 0}, kWhite},
                      {{box.right(), box.top()}, {1, 0}, kWhite}}};
}

void RawQuads::drawFrame() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, mQuads.size() * sizeof(Quad), mQuads.data(), GL_STREAM_DRAW);
    for (std::size_t first = 0; first < mQuads.size(); first += kQuadsPerCall) {
        // GLES 2 draws have no base vertex, so each batch shifts the attribute offsets and reuses
        // the indices from 0. With 20000 quads, the second batch starts at quad 16384 and draws
        // 3616.
        const auto at = [first](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Quad) + offset); };
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, 6 * std::min(kQuadsPerCall, mQuads.size() - first), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace bench
