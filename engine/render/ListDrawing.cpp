#include "engine/render/ListDrawing.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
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

bool overlap(const DrawList::Bounds& first, const DrawList::Bounds& second) {
    return first.left < second.right && second.left < first.right && first.bottom < second.top &&
           second.bottom < first.top;
}

/// The quads of the batch from `first` on that may paint on `area` of the view. A batch that lies partly outside a
/// small area would otherwise have the graphics card place all of its quads, to paint none of them, and a picture
/// with a transparent window would have it shade every pixel of the window for nothing.
std::span<const Quad> quadsOn(const DrawList::Batch& batch, std::size_t first, const DrawList::Bounds& area) {
    const std::span<const Quad> all = std::span(batch.quads).subspan(first);
    const DrawList::Bounds& bounds = batch.bounds;
    const bool mayLeaveOut = DrawList::mayPaintNothing(batch.state);
    if (!mayLeaveOut && bounds.left >= area.left && bounds.right <= area.right && bounds.bottom >= area.bottom &&
        bounds.top <= area.top) {
        return all;
    }
    static std::vector<Quad> some;
    some.clear();
    for (const Quad& quad : all) {
        if (!overlap(DrawList::visibleBounds(quad, batch.state.clip.area), area)) continue;
        if (mayLeaveOut && DrawList::paintsNothingOn(batch.state, quad, area)) continue;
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

}  // namespace

/// Draws a picture as it is, where copying its pixels is all there is to do.
void applyCopyProgram(const Rect& view) {
    static const GLuint copy = buildProgram(kCopyShader);
    useProgram(copy, view, 1);
}

void prepareFirstFrame() {
    // A software driver compiles a shader again for each kind of texture that it samples, such as whether its sides
    // are powers of two, and for the target drawn into: one of each, as a frame's pictures are.
    constexpr int kTarget = 4;
    GLuint textures[3], framebuffer = 0;
    glGenTextures(3, textures);
    for (const auto& [texture, side] :
         {std::pair(textures[0], kTarget), std::pair(textures[1], 1), std::pair(textures[2], 3)}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<Color4B> pixels(side * side, color::kWhite);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[0], 0);
    const Rect view(0, 0, kTarget, kTarget);
    prepare(view);
    applyScissor({0, 0, kTarget, kTarget}, view);
    clear(color::kBlack);
    applyProgram(DrawState{}, view);
    applyBlendMode(BlendMode::Normal);
    applyStencil({});
    const Quad quad{{{0, 0, 1, color::kWhite, 0, 0},
                     {kTarget, 0, 1, color::kWhite, 1, 0},
                     {kTarget, kTarget, 1, color::kWhite, 1, 1},
                     {0, kTarget, 1, color::kWhite, 0, 1}}};
    for (const GLuint texture : {textures[1], textures[2]}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        drawQuads({&quad, 1});
    }
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(3, textures);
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

/// Draws what of the list falls on `rects` of the viewport, which do not overlap. The list is drawn batch by batch,
/// each on all the rectangles that it meets, so that the graphics card is set up for a batch once a frame. Where all
/// the quads that a batch draws on a rectangle lie within it, as sparkles do on what they changed, or can be cut to
/// it, as the panels around them, they need no scissor, and those of every such rectangle go in one draw call: each
/// pixel is painted by the same quads in the same order.
void draw(const DrawList& list, const Damage::Covers& covers, const Rect& view, const Rect& viewport,
          std::span<const PixelRect> rects, Color4B background, const Kept& kept) {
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

/// Brings the bound target, which shows `shown`, up to `list`, drawing only the pixels where they differ.
void redraw(const DrawList& list, const DrawList& shown, const Damage::Covers& covers, const Rect& view,
            const Rect& area, Color4B background, const Kept& under) {
    prepare(area);
    const float pixelScale = area.size.width / view.size.width;
    const PixelRect everything{0, 0, int(area.size.width), int(area.size.height)};
    const std::vector<PixelRect> changes =
        Damage::between(shown, list, pixelScale, everything, Damage::Drift::Drawn, covers);
    draw(list, covers, view, area, changes, background, under);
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

}  // namespace engine::graphics
