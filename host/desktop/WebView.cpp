/*
 * Draws a page's text as a textured rectangle over the game's frame. show() starts loading the
 * text on another thread, and draw() polls for it once a frame. When the text is there, typeset()
 * lays it out and stamps its glyphs into a pixel page, which makeTexture() uploads. The texture is
 * kept until the size changes or the page is replaced or hidden. Everything that touches the
 * texture or the program needs the GL context to be current.
 */
#include "host/desktop/WebView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "host/services/Links.h"

namespace host {
namespace {

// Four bytes in this order, so that a vector of them can be uploaded directly as GL_RGBA data.
struct Colour {
    std::uint8_t r, g, b, a;
};
constexpr Colour kPaper{246, 238, 220, 255}, kInk{58, 38, 22, 255};

// RGBA, top row first.
struct Page {
    // These must stay ahead of pixels, whose initialiser multiplies them.
    int width, height;
    std::vector<Colour> pixels = std::vector<Colour>(static_cast<std::size_t>(width) * height, kPaper);
};
// In the game's units, so that the page reads alike at every density.
constexpr float kFontSize = 26, kMargin = 18;

const char* const kVertex = R"(attribute vec2 aPosition; attribute vec2 aCorner; varying vec2 vCorner;
void main() { vCorner = aCorner; gl_Position = vec4(aPosition, 0.0, 1.0); })";
const char* const kFragment = R"(precision mediump float; uniform sampler2D uPage; varying vec2 vCorner;
void main() { gl_FragColor = texture2D(uPage, vCorner); })";

unsigned compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Ink over paper, at the pen's place; the glyph's white is its coverage.
void stamp(Page& page, const engine::GlyphBitmap& glyph, int penX, int baseline) {
    for (int y = 0; y < glyph.image.height(); ++y)
        for (int x = 0; x < glyph.image.width(); ++x) {
            // Rows run downwards while glyph.top counts upwards from the baseline, hence the
            // subtraction.
            const int px = penX + glyph.left + x, py = baseline - glyph.top + y;
            // Glyphs may hang over the edge of the page; only the part inside is written.
            if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
            const int cover = glyph.image.data()[y * glyph.image.width() + x].a;
            Colour& under = page.pixels[static_cast<std::size_t>(py) * page.width + px];
            const auto mix = [cover](int ink, int paper) {
                // Coverage 0 leaves the paper and 255 gives pure ink. At 128 over fresh paper, red
                // is (58 * 128 + 246 * 127) / 255 = 151.
                return static_cast<std::uint8_t>((ink * cover + paper * (255 - cover)) / 255);
            };
            under = {mix(kInk.r, under.r), mix(kInk.g, under.g), mix(kInk.b, under.b), 255};
        }
}

Page typeset(const std::string& text, SDL_Point size, float pixelsPerUnit) {
    Page page{size.x, size.y};
    const float fontSize = kFontSize * pixelsPerUnit, margin = kMargin * pixelsPerUnit;
    engine::Font& font = engine::Font::named();
    // An area narrower than its two margins still gets a line width of 1, never zero or less.
    const auto layout = engine::TextLayout::of(text, font, fontSize, std::max(1.0f, size.x - 2 * margin));
    float top = margin;
    for (const auto& line : layout.lines) {
        const int baseline = static_cast<int>(top + layout.ascent);
        // Lines from here on would start below the page. One that straddles the bottom edge is
        // drawn and clipped by stamp().
        if (baseline > size.y) break;
        for (const auto& placed : line.glyphs)
            if (placed.glyph.typeface)
                stamp(page, placed.glyph.typeface->rasterise(placed.glyph.index, {.size = fontSize}),
                      static_cast<int>(margin + placed.x), baseline);
        top += layout.lineHeight;
    }
    return page;
}

} // namespace

WebView::WebView(std::filesystem::path assetsRoot) : mAssetsRoot(std::move(assetsRoot)) {}

WebView::~WebView() {
    releaseTexture();
    if (mProgram) glDeleteProgram(mProgram);
}

void WebView::show(const std::string& url, SDL_Rect area, SDL_Point window) {
    releaseTexture();
    // Without its text and texture the former page cannot appear under the new rectangle.
    mText.reset();
    mArea = area;
    // draw() divides by these, so neither may be zero.
    mWindow = {std::max(window.x, 1), std::max(window.y, 1)};
    mShown = true;
    // The address and the root are captured by value, because the task can run on after this call
    // has returned.
    mPage = std::async(std::launch::async, [url, root = mAssetsRoot] { return loadPageText(url, root); });
}

void WebView::hide() {
    mShown = false;
    releaseTexture();
}

void WebView::draw(SDL_Point pixels) {
    if (!mShown) return;
    // A wait of zero only asks whether the text has come. get() leaves the future invalid, so it
    // is called once for each page; a page that failed to load becomes empty text and shows as
    // bare paper.
    if (!mText && mPage.valid() && mPage.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        mText = mPage.get().value_or("");
    // From the game's units to the frame's pixels, y still up.
    const float sx = static_cast<float>(pixels.x) / mWindow.x, sy = static_cast<float>(pixels.y) / mWindow.y;
    const SDL_Point size{std::max(1, static_cast<int>(mArea.w * sx)), std::max(1, static_cast<int>(mArea.h * sy))};
    if (!mText) return;
    // The vertical scale sets the size of the text, so a resized window has its page set again
    // rather than stretched.
    if (!mTexture || size.x != mTextureSize.x || size.y != mTextureSize.y) makeTexture(*mText, size, sy);

    // From pixels to GL's range of -1 to 1. With x = 160 in a window 640 units wide and a frame of
    // 1280 pixels, sx is 2 and left is 320 / 1280 * 2 - 1 = -0.5.
    const float left = mArea.x * sx / pixels.x * 2 - 1, bottom = mArea.y * sy / pixels.y * 2 - 1;
    const float right = left + 2.0f * size.x / pixels.x, top = bottom + 2.0f * size.y / pixels.y;
    // Each corner is a position and then a texture coordinate. The page is stored top row first,
    // so its bottom edge has coordinate 1.
    const float corners[] = {left, bottom, 0, 1, right, bottom, 1, 1, left, top, 0, 0, right, top, 1, 0};
    glUseProgram(mProgram);
    // With no buffer bound, the attribute pointers below read straight from the corners array.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glUniform1i(glGetUniformLocation(mProgram, "uPage"), 0);
    const GLint position = glGetAttribLocation(mProgram, "aPosition"),
                corner = glGetAttribLocation(mProgram, "aCorner");
    glEnableVertexAttribArray(position);
    glEnableVertexAttribArray(corner);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners);
    glVertexAttribPointer(corner, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners + 2);
    // The game's own drawing may have left blending or a scissor on, and either would spoil the
    // page.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, pixels.x, pixels.y);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Left enabled, these would point at an array that is gone once this function returns.
    glDisableVertexAttribArray(position);
    glDisableVertexAttribArray(corner);
}

void WebView::makeTexture(const std::string& text, SDL_Point size, float pixelsPerUnit) {
    releaseTexture();
    // Built at the first page and kept for the life of the object.
    if (!mProgram) {
        mProgram = glCreateProgram();
        const unsigned vertex = compile(GL_VERTEX_SHADER, kVertex), fragment = compile(GL_FRAGMENT_SHADER, kFragment);
        glAttachShader(mProgram, vertex);
        glAttachShader(mProgram, fragment);
        glLinkProgram(mProgram);
        // GL keeps an attached shader until its program is deleted, so these only give up our hold
        // on them.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
    }
    const Page page = typeset(text, size, pixelsPerUnit);
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // a filter without mipmaps.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.pixels.data());
    mTextureSize = size;
}

void WebView::releaseTexture() {
    if (mTexture) glDeleteTextures(1, &mTexture);
    // Zero tells draw() to build the texture anew, and makes a repeated release do nothing.
    mTexture = 0;
}

} // namespace host
