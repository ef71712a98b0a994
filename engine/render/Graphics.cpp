#include "engine/render/Graphics.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/KeptLayers.h"
#include "engine/render/Premultiply.h"

namespace engine::graphics {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// As many as 16-bit indices can reach.
constexpr std::size_t kQuadsPerCall = 65536 / 4;

/// `u_view` holds the scale and the offset from the world to clip space.
constexpr char kVertexShader[] = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_view;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position.xy * u_view.xy + u_view.zw * a_position.z, 0.0, a_position.z);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr char kDefaultPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr char kStandardShader[] = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

/// A picture copied as it is, pixel for pixel: the colour of every corner is white, so nothing is multiplied.
constexpr char kCopyShader[] = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

constexpr char kAlphaTestShader[] = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

bool openOffscreenContext() {
    // Nothing reads SDL's events without a window, so it must not turn Ctrl-C and SIGTERM into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        requestContextAttributes();
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window && SDL_GL_CreateContext(window)) return true;
    }
    logError("Cannot draw without a window: %s", SDL_GetError());
    return false;
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("A shader does not compile: %s", message);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return isCompiled;
}

bool link(GLuint program) {
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return verify(isLinked, "A shader does not fit the standard vertex shader");
}

/// What flat colours are drawn with.
Texture& whiteTexture() {
    static Texture* const texture = [] {
        auto* white = new Texture(1, 1);
        white->update(Image(1, 1, color::kWhite));
        return white;
    }();
    return *texture;
}

/// Binds the indices of `kQuadsPerCall` quads, kept on the graphics card, which then need not read them anew for each
/// draw call.
void bindQuadIndices() {
    static void* context = nullptr;
    static GLuint buffer = 0;
    if (std::exchange(context, SDL_GL_GetCurrentContext()) != context || !buffer) {
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

GLuint programFor(const DrawState& state) {
    if (state.clip.stencilWrite != StencilWrite::None && state.clip.alphaThreshold < 1) {
        static const GLuint alphaTest = buildProgram(kAlphaTestShader);
        return alphaTest;
    }
    if (state.shader && state.shader->getProgram() != 0) return state.shader->getProgram();
    static const GLuint standard = buildProgram(kStandardShader);
    return standard;
}

void useProgram(GLuint program, const Rect& view, float alphaThreshold) {
    const Vec2 scale(2 / view.size.width, 2 / view.size.height);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_view"), scale.x, scale.y, -view.midX() * scale.x,
                -view.midY() * scale.y);
    glUniform1f(glGetUniformLocation(program, "u_threshold"), alphaThreshold);
}

void applyProgram(const DrawState& state, const Rect& view) {
    useProgram(programFor(state), view, state.clip.alphaThreshold);
}

/// Draws a picture as it is, where copying its pixels is all there is to do.
void applyCopyProgram(const Rect& view) {
    static const GLuint copy = buildProgram(kCopyShader);
    useProgram(copy, view, 1);
}

void applyBlendMode(BlendMode mode) {
    const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The whole pixels of the viewport, counted from its bottom left, that a rectangle of the view covers.
PixelRect pixelsOf(const Rect& area, const Rect& view, const Rect& viewport) {
    const auto pixelX = [&](float x) {
        return int(std::lround((x - view.minX()) * viewport.size.width / view.size.width));
    };
    const auto pixelY = [&](float y) {
        return int(std::lround((y - view.minY()) * viewport.size.height / view.size.height));
    };
    return {pixelX(area.minX()), pixelY(area.minY()), pixelX(area.maxX()), pixelY(area.maxY())};
}

void applyScissor(const PixelRect& pixels, const Rect& viewport) {
    const PixelRect shown = pixels.isEmpty() ? PixelRect{} : pixels;
    glScissor(viewport.minX() + shown.left, viewport.minY() + shown.bottom, shown.right - shown.left,
              shown.top - shown.bottom);
}

void applyStencil(const Clip& clip) {
    const bool paints = clip.stencilWrite == StencilWrite::None;
    glColorMask(paints, paints, paints, paints);
    if (paints && clip.stencilLevel == 0) return glDisable(GL_STENCIL_TEST);

    const GLenum change = clip.stencilWrite == StencilWrite::Raise ? GL_INCR : GL_DECR;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, clip.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void drawQuads(std::span<const Quad> quads) {
    bindQuadIndices();
    for (std::size_t first = 0; first < quads.size(); first += kQuadsPerCall) {
        const Vertex& start = quads[first][0];
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.x);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &start.color);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.u);
        const std::size_t count = std::min(quads.size() - first, kQuadsPerCall);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

void clear(Color4B background) {
    const Color4B color = premultiplied(background);
    glColorMask(true, true, true, true);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void prepare(const Rect& viewport) {
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);
}

bool overlap(const DrawList::Bounds& first, const DrawList::Bounds& second) {
    return first.left < second.right && second.left < first.right && first.bottom < second.top &&
           second.bottom < first.top;
}

/// Whether quads of this state may paint nothing where their texture is fully transparent. Its pixels are kept
/// premultiplied, so a transparent one leaves what lies beneath as it is in every blend mode; a shader of its own may
/// paint anything.
bool mayPaintNothing(const DrawState& state) {
    return state.texture && !state.shader && state.clip.stencilWrite == StencilWrite::None &&
           !state.texture->getClearAreas().get().empty();
}

/// Whether all of the quad that lies on `area` of the view samples only its texture's fully transparent pixels, with
/// a texel more on every side for the filtering. The window of a frame laid over what moves paints nothing there.
bool paintsNothingOn(const DrawState& state, const Quad& quad, const DrawList::Bounds& area) {
    if (!DrawList::isUpright(quad) || quad[0].x == quad[1].x || quad[0].y == quad[3].y) return false;
    // Along one axis, the texture's points under the part of the quad between `low` and `high`.
    const auto texels = [](float from, float to, float textureFrom, float textureTo, float low, float high) {
        const float start = std::max(std::min(from, to), low), end = std::min(std::max(from, to), high);
        const auto texel = [&](float place) {
            return textureFrom + (place - from) / (to - from) * (textureTo - textureFrom);
        };
        return std::minmax({texel(start), texel(end)});
    };
    const Size size = state.texture->getContentSize();
    const auto [left, right] =
        texels(quad[0].x, quad[1].x, quad[0].u * size.width, quad[1].u * size.width, area.left, area.right);
    const auto [top, bottom] =
        texels(quad[0].y, quad[3].y, quad[0].v * size.height, quad[3].v * size.height, area.bottom, area.top);
    return state.texture->getClearAreas().holds(Rect(left - 1, top - 1, right - left + 2, bottom - top + 2));
}

/// The quads of the batch from `first` on that may paint on `area` of the view. A batch that lies partly outside a
/// small area would otherwise have the graphics card place all of its quads, to paint none of them, and a picture
/// with a transparent window would have it shade every pixel of the window for nothing.
std::span<const Quad> quadsOn(const DrawList::Batch& batch, std::size_t first, const DrawList::Bounds& area) {
    const std::span<const Quad> all = std::span(batch.quads).subspan(first);
    const DrawList::Bounds& bounds = batch.bounds;
    const bool mayLeaveOut = mayPaintNothing(batch.state);
    if (!mayLeaveOut && bounds.left >= area.left && bounds.right <= area.right && bounds.bottom >= area.bottom &&
        bounds.top <= area.top) {
        return all;
    }
    static std::vector<Quad> some;
    some.clear();
    for (const Quad& quad : all) {
        if (!overlap(DrawList::visibleBounds(quad, batch.state.clip.area), area)) continue;
        if (mayLeaveOut && paintsNothingOn(batch.state, quad, area)) continue;
        some.push_back(quad);
    }
    return some;
}

/// Pixels of the viewport to draw again, and where in the list their drawing starts.
struct Piece {
    PixelRect pixels;
    Damage::Place start;
    /// The pixels in the view, with a pixel more on each side for the rounding.
    DrawList::Bounds area;
    /// The pixels in the view, exactly: a quad that lies within paints no pixel outside them.
    DrawList::Bounds within;
    /// Whether their drawing starts on the kept picture of the list before `start`.
    bool isOnKept = false;
};

/// A picture of the list being drawn up to `place`, to start the drawing of pixels on, except on `stale`, where the
/// list has changed since it was drawn.
struct Kept {
    Texture* texture = nullptr;
    DrawList::Place place;
    std::vector<PixelRect> stale;

    bool shows(const PixelRect& pixels) const {
        return std::ranges::none_of(stale, [&](const PixelRect& rect) { return rect.overlaps(pixels); });
    }
};

/// Readies each of `rects` for drawing: where one of `covers` paints all of it over what lies beneath, its drawing
/// starts with that quad, where the kept picture shows more of the list than that, on the kept picture, and otherwise
/// on a background of `background`.
std::vector<Piece> prepareForDrawing(const DrawList& list, const Damage::Covers& covers, const Rect& view,
                                     const Rect& viewport, std::span<const PixelRect> rects, Color4B background,
                                     const Kept& kept) {
    const std::span<const DrawList::Batch> batches = list.getBatches();
    const Vec2 pointsPerPixel(view.size.width / viewport.size.width, view.size.height / viewport.size.height);
    std::vector<Piece> pieces;
    for (const PixelRect& pixels : rects) {
        const auto cover = covers.of(pixels);
        Damage::Place start = cover.value_or(Damage::Place{});
        const bool isOnKept = start < kept.place && kept.shows(pixels);
        if (isOnKept) start = kept.place;
        applyScissor(pixels, viewport);
        if (!cover && !isOnKept) {
            clear(background);
        } else if (std::any_of(batches.begin() + start.batch, batches.end(), [](const DrawList::Batch& batch) {
                       return batch.state.clip.stencilWrite != StencilWrite::None;
                   })) {
            // Clips nest from where drawing starts, on stencil values that the pixels beneath may have left.
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        const DrawList::Bounds area{
            view.minX() + (pixels.left - 1) * pointsPerPixel.x, view.minY() + (pixels.bottom - 1) * pointsPerPixel.y,
            view.minX() + (pixels.right + 1) * pointsPerPixel.x, view.minY() + (pixels.top + 1) * pointsPerPixel.y};
        const DrawList::Bounds within{
            view.minX() + pixels.left * pointsPerPixel.x, view.minY() + pixels.bottom * pointsPerPixel.y,
            view.minX() + pixels.right * pointsPerPixel.x, view.minY() + pixels.top * pointsPerPixel.y};
        pieces.push_back({pixels, start, area, within, isOnKept});
    }
    return pieces;
}

/// Copies the kept picture, pixel for pixel, onto the pieces that start on it, all in one draw call.
void drawKept(const Kept& kept, std::span<const Piece> pieces, const Rect& view, const Rect& viewport) {
    const Vec2 pointsPerPixel(view.size.width / viewport.size.width, view.size.height / viewport.size.height);
    std::vector<Quad> quads;
    for (const Piece& piece : pieces) {
        if (!piece.isOnKept) continue;
        const PixelRect& pixels = piece.pixels;
        const auto x = [&](int pixel) { return view.minX() + pixel * pointsPerPixel.x; };
        const auto y = [&](int pixel) { return view.minY() + pixel * pointsPerPixel.y; };
        const auto u = [&](int pixel) { return pixel / viewport.size.width; };
        const auto v = [&](int pixel) { return pixel / viewport.size.height; };
        quads.push_back({{{x(pixels.left), y(pixels.bottom), 1, color::kWhite, u(pixels.left), v(pixels.bottom)},
                          {x(pixels.right), y(pixels.bottom), 1, color::kWhite, u(pixels.right), v(pixels.bottom)},
                          {x(pixels.right), y(pixels.top), 1, color::kWhite, u(pixels.right), v(pixels.top)},
                          {x(pixels.left), y(pixels.top), 1, color::kWhite, u(pixels.left), v(pixels.top)}}});
    }
    if (quads.empty()) return;
    applyScissor({0, 0, int(viewport.size.width), int(viewport.size.height)}, viewport);
    applyCopyProgram(view);
    applyStencil({});
    glDisable(GL_BLEND);
    kept.texture->bind();
    drawQuads(quads);
    glEnable(GL_BLEND);
}

/// The part of an upright quad of one colour that lies within `area`, which lands on the same pixels there with the
/// same texture coordinates; nothing where the quad cannot be cut so.
std::optional<Quad> cutTo(const Quad& quad, const DrawList::Bounds& area) {
    if (!DrawList::isUpright(quad) ||
        std::ranges::any_of(quad, [&](const Vertex& vertex) { return !(vertex.color == quad[0].color); })) {
        return std::nullopt;
    }
    // Along one axis: the corners at `from` and `to`, with their texture coordinates, brought within `low` and `high`.
    const auto cut = [](float& from, float& to, float& textureFrom, float& textureTo, float low, float high) {
        const float start = std::max(std::min(from, to), low), end = std::min(std::max(from, to), high);
        if (start >= end) return false;
        // Where a corner stays, its own coordinate, to the last bit.
        const auto texel = [&](float place) {
            if (place == from || place == to) return place == from ? textureFrom : textureTo;
            return textureFrom + (place - from) / (to - from) * (textureTo - textureFrom);
        };
        const float textureStart = texel(start), textureEnd = texel(end);
        from = start, to = end, textureFrom = textureStart, textureTo = textureEnd;
        return true;
    };
    float left = quad[0].x, right = quad[1].x, uLeft = quad[0].u, uRight = quad[1].u;
    float bottom = quad[0].y, top = quad[3].y, vBottom = quad[0].v, vTop = quad[3].v;
    if (!cut(left, right, uLeft, uRight, area.left, area.right) ||
        !cut(bottom, top, vBottom, vTop, area.bottom, area.top)) {
        return std::nullopt;
    }
    const Color4B color = quad[0].color;
    return Quad{{{left, bottom, 1, color, uLeft, vBottom},
                 {right, bottom, 1, color, uRight, vBottom},
                 {right, top, 1, color, uRight, vTop},
                 {left, top, 1, color, uLeft, vTop}}};
}

bool isWithin(const DrawList::Bounds& inner, const DrawList::Bounds& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

/// Adds to `within` the quads as they paint `area`, each within it: as they are where they lie within it, and cut to
/// it where they cross its edges. Where one that crosses cannot be cut so, adds none.
bool addWithin(std::span<const Quad> quads, const Rect& clip, const DrawList::Bounds& area, std::vector<Quad>& within) {
    const std::size_t before = within.size();
    for (const Quad& quad : quads) {
        const DrawList::Bounds bounds = DrawList::visibleBounds(quad, clip);
        if (isWithin(bounds, area)) {
            within.push_back(quad);
        } else if (const auto part = cutTo(quad, area)) {
            within.push_back(*part);
        } else if (overlap(bounds, area)) {
            within.resize(before);
            return false;
        }
    }
    return true;
}

/// Draws what of the list falls on `rects` of the viewport, which do not overlap. The list is drawn batch by batch,
/// each on all the rectangles that it meets, so that the graphics card is set up for a batch once a frame. Where all
/// the quads that a batch draws on a rectangle lie within it, as sparkles do on what they changed, or can be cut to
/// it, as the panels around them, they need no scissor, and those of every such rectangle go in one draw call: each
/// pixel is painted by the same quads in the same order.
void draw(const DrawList& list, const Damage::Covers& covers, const Rect& view, const Rect& viewport,
          std::span<const PixelRect> rects, Color4B background, const Kept& kept = {}) {
    const std::span<const DrawList::Batch> batches = list.getBatches();
    const std::vector<Piece> pieces = prepareForDrawing(list, covers, view, viewport, rects, background, kept);
    drawKept(kept, pieces, view, viewport);
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const PixelRect clipped = pixelsOf(batch.state.clip.area.intersection(view), view, viewport);
        bool isSetUp = false;
        const auto setUp = [&] {
            if (std::exchange(isSetUp, true)) return;
            applyProgram(batch.state, view);
            applyBlendMode(batch.state.blendMode);
            applyStencil(batch.state.clip);
            (batch.state.texture ? *batch.state.texture : whiteTexture()).bind();
        };
        static std::vector<Quad> within;
        within.clear();
        for (const Piece& piece : pieces) {
            const PixelRect clip = clipped.common(piece.pixels);
            if (index < piece.start.batch || clip.isEmpty() || !overlap(batch.bounds, piece.area)) continue;
            const std::span<const Quad> quads =
                quadsOn(batch, index == piece.start.batch ? piece.start.quad : 0, piece.area);
            if (quads.empty()) continue;
            if (addWithin(quads, batch.state.clip.area, piece.within, within)) continue;
            setUp();
            applyScissor(clip, viewport);
            drawQuads(quads);
        }
        if (within.empty()) continue;
        setUp();
        applyScissor(clipped, viewport);
        drawQuads(within);
    }
}

/// Draws all of the list, whose covers are given, on the bound target.
void drawWhole(const DrawList& list, const Damage::Covers& covers, const Rect& view, const Rect& viewport,
               Color4B background) {
    prepare(viewport);
    const PixelRect everything{0, 0, int(viewport.size.width), int(viewport.size.height)};
    draw(list, covers, view, viewport, {&everything, 1}, background);
}

void draw(const DrawList& list, const Rect& view, const Rect& viewport, Color4B background) {
    drawWhole(list, Damage::Covers(list, viewport.size.width / view.size.width), view, viewport, background);
}

/// Stands in for the window while it lives, with a texture for its pixels.
class Framebuffer {
public:
    /// Without a stencil, until one is asked for, a target can be drawn into only by lists that clip by none.
    enum class Stencil { Now, Later };

    explicit Framebuffer(Texture& texture, Stencil stencil = Stencil::Now)
        : width_(texture.getPixelsWide()), height_(texture.getPixelsHigh()) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        if (stencil == Stencil::Now) addStencil();
        verify(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "Cannot draw into a texture");
    }
    ~Framebuffer() {
        glDeleteFramebuffers(1, &framebuffer_);
        if (stencil_ != 0) glDeleteRenderbuffers(1, &stencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Binds it, with a stencil from now on when `list` clips by it.
    void bindFor(const DrawList& list) {
        bind();
        if (stencil_ == 0 && clipsByStencil(list)) addStencil();
    }
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

private:
    static bool clipsByStencil(const DrawList& list) {
        return std::ranges::any_of(list.getBatches(), [](const DrawList::Batch& batch) {
            return batch.state.clip.stencilLevel != 0 || batch.state.clip.stencilWrite != StencilWrite::None;
        });
    }
    /// To the bound framebuffer, which is this one.
    void addStencil() {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }

    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
    int width_ = 0, height_ = 0;
};

/// Brings the bound target, which shows `shown`, up to `list`, drawing only the pixels where they differ.
void redraw(const DrawList& list, const DrawList& shown, const Damage::Covers& covers, const Rect& view,
            const Rect& area, Color4B background, const Kept& under = {}) {
    prepare(area);
    const float pixelScale = area.size.width / view.size.width;
    const PixelRect everything{0, 0, int(area.size.width), int(area.size.height)};
    const std::vector<PixelRect> changes =
        Damage::between(shown, list, pixelScale, everything, Damage::Drift::Drawn, covers);
    draw(list, covers, view, area, changes, background, under);
}

/// The covers of the list drawn last, so that those of the next are weighed again only where it differs.
class LastCovers {
public:
    const Damage::Covers& next(const DrawList& list, float pixelScale) {
        covers_ = covers_ ? Damage::Covers(list, pixelScale, *covers_, list_) : Damage::Covers(list, pixelScale);
        list_ = list;
        return *covers_;
    }

private:
    DrawList list_;
    std::optional<Damage::Covers> covers_;
};

/// The picture of the part of the list that `KeptLayers` finds staying the same, in a texture the size of the target.
class Underlay {
public:
    /// Takes in the list that is about to be drawn over `shown` on a target of that many pixels, and brings the
    /// picture up to the part worth keeping, drawing it anew or where it changed. A change in the part that goes on
    /// from the last frame, as a figure that turns for a while, is left out of the picture until it stays, and
    /// drawn where it shows from the layers beneath meanwhile: bringing the picture up to it in every frame would
    /// cost a drawing of the picture and a copy of it besides. Leaves the framebuffer unbound.
    Kept prepare(const DrawList& shown, const DrawList& list, const Rect& view, Size pixels) {
        if (texture_ && texture_->getContentSize() != pixels) forget();
        const DrawList::Place place = layers_.next(shown, list);
        if (place == DrawList::Place{}) {
            // Nothing is worth keeping, as for a while after the screen has changed, and the picture's memory goes
            // back meanwhile.
            releasePicture();
            return {};
        }
        const DrawList& kept = layers_.getKept();
        const DrawList::Place keptPlace = layers_.getKeptPlace();
        if (keptPlace != place || list.samePart(kept) < place) {
            if (!texture_) {
                texture_ = RefPtr<Texture>::adopt(new Texture(pixels.width, pixels.height));
                // The layers kept seldom clip by the stencil, which would cost another quarter of the picture.
                framebuffer_ = std::make_unique<Framebuffer>(*texture_, Framebuffer::Stencil::Later);
                // Copied pixel for pixel.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            }
            wanted_ = list;
            wanted_.keepBefore(place);
            const float pixelScale = pixels.width / view.size.width;
            const Damage::Covers& covers = covers_.next(wanted_, pixelScale);
            if (keptPlace == place && list.samePart(shown) < place) {
                const PixelRect everything{0, 0, int(pixels.width), int(pixels.height)};
                return {texture_.get(), place,
                        Damage::between(kept, wanted_, pixelScale, everything, Damage::Drift::Drawn, covers)};
            }
            framebuffer_->bindFor(wanted_);
            if (keptPlace == DrawList::Place{}) {
                drawWhole(wanted_, covers, view, Rect({}, pixels), color::kBlack);
            } else {
                redraw(wanted_, kept, covers, view, Rect({}, pixels), color::kBlack);
            }
            layers_.keep(list, place);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return {texture_.get(), place};
    }

    void forget() {
        layers_.forget();
        releasePicture();
    }

private:
    void releasePicture() {
        framebuffer_.reset();
        texture_.reset();
    }

    KeptLayers layers_;
    /// The list that the picture is brought up to, and the covers of the last, which most of its quads share.
    DrawList wanted_;
    LastCovers covers_;
    RefPtr<Texture> texture_;
    std::unique_ptr<Framebuffer> framebuffer_;
};

/// Where the window's last frame is kept, so that the next one need only draw what has changed.
class KeptFrame {
public:
    virtual ~KeptFrame() = default;
    /// Whether it holds the last frame drawn for a viewport of that size. Other sizes start afresh.
    virtual bool hold(const Rect& viewport) = 0;
    /// Makes it the target of drawing, with `viewport` in the pixels that `draw` is given.
    virtual Rect bind(const Rect& viewport) = 0;
    /// Puts the pixels that have been drawn on the screen.
    virtual void show(const Rect& viewport, std::span<const PixelRect> drawn) = 0;

    Underlay underlay;
    LastCovers covers;
};

/// A texture that outlives the frame, copied whole to the back buffer, which is then swapped.
class Canvas : public KeptFrame {
public:
    bool hold(const Rect& viewport) override {
        const Size size = viewport.size;
        if (texture_ && texture_->getContentSize() == size) return true;
        framebuffer_.reset();
        texture_ = RefPtr<Texture>::adopt(new Texture(size.width, size.height));
        framebuffer_ = std::make_unique<Framebuffer>(*texture_);
        // Copied pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return false;
    }

    Rect bind(const Rect& viewport) override {
        framebuffer_->bind();
        return Rect({}, viewport.size);
    }

    void show(const Rect& viewport, std::span<const PixelRect>) override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        clear(color::kBlack);
        glDisable(GL_BLEND);
        glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
        const float width = viewport.size.width, height = viewport.size.height;
        const Quad quad{{{0, 0, 1, color::kWhite, 0, 0},
                         {width, 0, 1, color::kWhite, 1, 0},
                         {width, height, 1, color::kWhite, 1, 1},
                         {0, height, 1, color::kWhite, 0, 1}}};
        applyCopyProgram(Rect({}, viewport.size));
        texture_->bind();
        drawQuads({&quad, 1});
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    }

private:
    RefPtr<Texture> texture_;
    std::unique_ptr<Framebuffer> framebuffer_;
};

/// The back buffer itself, where the window system can show a part of it without a swap, which leaves it as it is.
class BackBuffer : public KeptFrame {
public:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    /// Null where the window system cannot.
    static std::unique_ptr<BackBuffer> open() {
        using CurrentDisplay = void* (*)();
        using Extensions = const char* (*)(void* display, int screen);
        const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !display || !extensions || !copy || !display()) {
            return nullptr;
        }
        const char* names = extensions(display(), 0);
        if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
        return std::make_unique<BackBuffer>(copy);
    }
    explicit BackBuffer(CopySubBuffer copy) : copy_(copy) {}

    bool hold(const Rect& viewport) override {
        int width, height;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
        const bool isSame = viewport_ == viewport && size_ == Size(width, height);
        viewport_ = viewport;
        size_ = Size(width, height);
        if (isSame) return true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        clear(color::kBlack);
        isFresh_ = true;
        return false;
    }

    Rect bind(const Rect& viewport) override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return viewport;
    }

    void show(const Rect& viewport, std::span<const PixelRect> drawn) override {
        using CurrentDrawable = unsigned long (*)();
        static const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        using CurrentDisplay = void* (*)();
        static const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        if (std::exchange(isFresh_, false)) return copy_(display(), drawable(), 0, 0, size_.width, size_.height);
        // Each copy waits for the window system, which takes about as long as copying this many pixels more.
        constexpr long kCopyPixels = 256 * 256;
        const PixelRect everything{0, 0, int(viewport.size.width), int(viewport.size.height)};
        for (const PixelRect& pixels : Damage::joined(drawn, kCopyPixels, everything)) {
            copy_(display(), drawable(), viewport.minX() + pixels.left, viewport.minY() + pixels.bottom,
                  pixels.right - pixels.left, pixels.top - pixels.bottom);
        }
    }

private:
    CopySubBuffer copy_;
    Rect viewport_;
    Size size_;
    bool isFresh_ = false;
};

/// Whether textures have been deleted since the last frame.
bool hasDeletedTextures = false;

/// The graphics card lets deleted textures go once it has drawn a frame without them, and their pixels lie among what
/// is still in use, where the heap would keep them for the next pictures.
void giveBackDeletedTextures() {
    if (!std::exchange(hasDeletedTextures, false)) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The window's kept frame, for the current context.
KeptFrame& keptFrame() {
    static void* context = nullptr;
    static std::unique_ptr<KeptFrame> frame;
    if (std::exchange(context, SDL_GL_GetCurrentContext()) != context || !frame) {
        // What belonged to a context that has gone may have been reused in this one, so it is not deleted.
        (void)frame.release();
        frame = BackBuffer::open();
        if (!frame) frame = std::make_unique<Canvas>();
    }
    return *frame;
}

}  // namespace

void requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(size, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

bool hasContext() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

void releaseDeletedTextures() {
    hasDeletedTextures = true;
}

bool ensureContext() {
    if (hasContext()) return true;
    static const bool isOpen = openOffscreenContext();
    return isOpen;
}

unsigned buildProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    if (attachShader(program, GL_VERTEX_SHADER, kVertexShader) &&
        attachShader(program, GL_FRAGMENT_SHADER, kDefaultPrecision + fragmentSource) && link(program)) {
        return program;
    }
    glDeleteProgram(program);
    return 0;
}

void drawToWindow(const DrawList& list, const DrawList* shown, const Rect& viewport, float pixelScale,
                  bool keepsStillLayers) {
    KeptFrame& kept = keptFrame();
    if (!kept.hold(viewport)) shown = nullptr;
    const Rect view(list.getView().origin, viewport.size / pixelScale);
    if (!keepsStillLayers) kept.underlay.forget();
    const Kept under = shown && keepsStillLayers ? kept.underlay.prepare(*shown, list, view, viewport.size) : Kept{};
    const Rect area = kept.bind(viewport);
    const PixelRect everything{0, 0, int(viewport.size.width), int(viewport.size.height)};
    const Damage::Covers& covers = kept.covers.next(list, pixelScale);
    const std::vector<PixelRect> changes =
        shown ? Damage::between(*shown, list, pixelScale, everything, Damage::Drift::DrawnOnceItShows, covers)
              : std::vector<PixelRect>{everything};
    prepare(area);
    draw(list, covers, view, area, changes, color::kBlack, under);
    kept.show(viewport, changes);
    giveBackDeletedTextures();
}

void redrawTexture(const DrawList& list, const DrawList& shown, Texture& texture, Color4B background) {
    if (!ensureContext()) return;
    // The picture kept under what changes depends only on the list, so one serves every texture of its size.
    static Underlay underlay;
    const Rect area({}, texture.getContentSize());
    const Kept under = background == color::kBlack ? underlay.prepare(shown, list, list.getView(), area.size) : Kept{};
    const Framebuffer frame(texture);
    redraw(list, shown, Damage::Covers(list, area.size.width / list.getView().size.width), list.getView(), area,
           background, under);
    texture.markChanged();
}

void drawToTexture(const DrawList& list, Texture& texture, Color4B background) {
    if (!ensureContext()) return;
    const Framebuffer target(texture);
    draw(list, list.getView(), Rect({}, Size(texture.getPixelsWide(), texture.getPixelsHigh())), background);
    texture.markChanged();
}

void drawFrameToTexture(const DrawList& list, Texture& frame) {
    drawToTexture(list, frame, color::kBlack);
    if (!hasContext()) return;
    glFinish();
    giveBackDeletedTextures();
}

RefPtr<Image> readDrawnTexture(Texture& texture) {
    const auto image = RefPtr<Image>::adopt(new Image);
    if (!ensureContext()) return image;

    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    const Framebuffer source(texture);
    // Read into the image itself, bottom row first, and then turned upright in place, so that a shot of the whole
    // window needs no second copy of it.
    image->reset(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->getPixels().data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image->at(0, y), &image->at(0, y) + width, &image->at(0, height - 1 - y));
    std::ranges::transform(image->getPixels(), image->getPixels().begin(), unpremultiplied);
    giveBackDeletedTextures();
    return image;
}

}  // namespace engine::graphics
