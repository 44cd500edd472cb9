/*
 * Draws a frame's batches with GL ES 2. A fixed index buffer is made once; each frame all quads go
 * into one vertex buffer in batch order, and the batches are then walked in that same order, with
 * the program, texture, blending and scissor set for each before its draw calls. Programs are
 * built on first use and kept. The destructor deletes the GL objects unless they were abandoned
 * first.
 */
#include "engine/render/Pipeline.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/AtlasPage.h"

namespace engine {
namespace {

// As many as 16-bit indices reach.
constexpr std::size_t kQuadsPerCall = 16384;
// Two triangles that share corners 1 and 2. Renderer::draw stores the corners as bottom left,
// bottom right, top left, top right.
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 2, 1, 3};

// An attribute's place in kAttributes is also its location in every program.
struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, 3> kAttributes{{
    {"a_position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"a_texCoord", 2, GL_FLOAT, offsetof(Vertex, uv)},
}};

// Here u_view holds the view's centre and 2 divided by its size. With a view 800 wide centred on
// 400, x = 800 becomes 400 * 2 / 800 = 1, the right edge.
constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform vec4 u_view;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = vec4((a_position - u_view.xy) * u_view.zw, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot tell the pixels of a large page apart.
constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

struct ProgramSource {
    const char* name;
    const char* fragmentMain;
};

// By Program.
constexpr std::array<ProgramSource, 3> kPrograms{{
    {"ShaderPositionColor", "void main() { gl_FragColor = v_color; }"},
    {"ShaderPositionTextureColor", "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }"},
    {"ShaderPositionTextureGray", R"(void main() {
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * v_color;
    })"},
}};

// The deletion only marks the shader: GL keeps it while it is attached and frees it with the
// program.
void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const ProgramSource& source) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, source.fragmentMain});
    // Locations take effect at linking, so they are bound before it. As all programs share them,
    // draw can change program without pointing the attributes again.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that does not compile shows up here too, as a failed link. The id is returned all
    // the same and apply keeps it, so the build is not tried and logged anew each frame.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log::contentError("program \"{}\" cannot be built: {}", source.name, reason.data());
    }
    return program;
}

// One buffer for the whole frame: replacing it between draw calls would stall the driver.
void upload(std::span<const Batch> batches) {
    // The total comes first so that one allocation holds everything; passing no data gives the
    // buffer fresh storage. The quads then lie back to back, which draw's running quad count
    // relies on. The vertex buffer must already be bound.
    std::size_t bytes = 0;
    for (const Batch& batch : batches) bytes += std::span(batch.quads).size_bytes();
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    std::size_t offset = 0;
    for (const Batch& batch : batches) {
        const std::span quads(batch.quads);
        glBufferSubData(GL_ARRAY_BUFFER, offset, quads.size_bytes(), quads.data());
        offset += quads.size_bytes();
    }
}

// Makes the given quad the one that index 0 starts from. Colour bytes are normalised, so 255
// reaches the shader as 1, while floats pass unchanged.
void pointAttributesAt(std::size_t quad) {
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glEnableVertexAttribArray(i);
        // GL takes the offset into the bound buffer in the place of a pointer.
        glVertexAttribPointer(
            i, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
            reinterpret_cast<const void*>(quad * sizeof(Quad) + attribute.offset)); // NOLINT(performance-no-int-to-ptr)
    }
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLint nearest(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

Pipeline::Pipeline() {
    // Quad 1 gets 4, 5, 6, 6, 5, 7, and the last quad, 16383, ends at 65535, the highest 16-bit
    // index.
    std::vector<GLushort> indices(kQuadsPerCall * kQuadCorners.size());
    GLushort* index = indices.data();
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad)
        for (const GLushort corner : kQuadCorners) *index++ = quad * 4 + corner;
    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

Pipeline::~Pipeline() {
    // Zero marks an abandoned pipeline, whose ids may name other objects in a new context.
    if (!mVertices) return;
    for (const GLuint program : mPrograms) glDeleteProgram(program);
    glDeleteBuffers(1, &mVertices);
    glDeleteBuffers(1, &mIndices);
}

void Pipeline::abandon() {
    // The other ids stay as they were, so the pipeline must not draw after this;
    // Renderer::contextLost destroys it at once.
    mVertices = 0;
}

int Pipeline::draw(std::span<const Batch> batches, const Rect& view, Size framePixels) {
    // A host may draw with the same context, so no state is taken for granted.
    glViewport(0, 0, nearest(framePixels.width), nearest(framePixels.height));
    // Clearing obeys the scissor, so one left on would keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Colours arrive already multiplied by alpha. A source with alpha 0 therefore adds to what is
    // there, which is how additive paints work.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    upload(batches);

    // The attributes stay pointed at one quad while the indices reach from it: a draw call that only moves them
    // would have the GL set its vertex fetching up anew.
    int calls = 0;
    std::size_t firstQuad = 0, pointedAt = 0;
    bool pointed = false;
    for (const Batch& batch : batches) {
        // The scale comes from the widths alone and serves both axes of the scissor, so view and
        // frame are taken to have the same proportions.
        apply(batch.material, batch.pixelExact, view, framePixels.width / view.width);
        for (std::size_t left = batch.quads.size(); left > 0; ++calls) {
            const std::size_t count = std::min(kQuadsPerCall, left);
            // Points anew only when this call would end beyond the indices' reach. After a batch
            // of 10000 quads, one of 8000 would end at 18000, so the attributes move to quad
            // 10000. A batch of 20000 is split into 16384 and 3616.
            if (!pointed || firstQuad + count - pointedAt > kQuadsPerCall) {
                pointAttributesAt(firstQuad);
                pointedAt = firstQuad;
                pointed = true;
            }
            // Six indices to a quad: starting 10 quads past the pointed one means index 60, at
            // byte 120.
            const std::size_t firstIndex = (firstQuad - pointedAt) * kQuadCorners.size();
            glDrawElements(
                GL_TRIANGLES, count * kQuadCorners.size(), GL_UNSIGNED_SHORT,
                reinterpret_cast<const void*>(firstIndex * sizeof(GLushort))); // NOLINT(performance-no-int-to-ptr)
            firstQuad += count;
            left -= count;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

void Pipeline::apply(const Material& material, bool pixelExact, const Rect& view, float pixelsPerUnit) {
    const auto kind = static_cast<std::size_t>(material.program);
    GLuint& program = mPrograms[kind];
    if (!program) program = buildProgram(kPrograms[kind]);
    glUseProgram(program);
    // Uniforms belong to the program in use, so this follows glUseProgram. The sampler is left
    // unset and so reads texture unit 0.
    glUniform4f(glGetUniformLocation(program, "u_view"), view.center().x, view.center().y, 2 / view.width,
                2 / view.height);

    // A batch that lies exactly on pixels is sampled unsmoothed. Plain fills have no page.
    if (material.page) material.page->bind(material.smooth && !pixelExact);
    setEnabled(GL_BLEND, material.blended);
    setEnabled(GL_SCISSOR_TEST, !material.scissor.isEmpty());
    // An empty scissor stands for no clipping, not for hiding everything.
    if (material.scissor.isEmpty()) return;
    const Vec2 low = (material.scissor.origin() - view.origin()) * pixelsPerUnit;
    const Size size = material.scissor.size() * pixelsPerUnit;
    // The edges are rounded, not the size, so that clips which touch still meet. From 10.4 with
    // width 5.2 the edges are 10 and 16, so 6 pixels; rounding the width would give 5.
    glScissor(nearest(low.x), nearest(low.y), nearest(low.x + size.width) - nearest(low.x),
              nearest(low.y + size.height) - nearest(low.y));
}

} // namespace engine
