#include "engine/render/Graphics.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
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

const GLushort* quadIndices() {
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> list;
        for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) list.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        return list;
    }();
    return indices.data();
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

void applyProgram(const DrawState& state, const Rect& view) {
    const GLuint program = programFor(state);
    const Vec2 scale(2 / view.size.width, 2 / view.size.height);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_view"), scale.x, scale.y, -view.midX() * scale.x,
                -view.midY() * scale.y);
    glUniform1f(glGetUniformLocation(program, "u_threshold"), state.clip.alphaThreshold);
}

void applyBlendMode(BlendMode mode) {
    const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void applyScissor(const Rect& area, const Rect& view, const Rect& viewport) {
    const auto pixelX = [&](float x) {
        return std::lround(viewport.minX() + (x - view.minX()) * viewport.size.width / view.size.width);
    };
    const auto pixelY = [&](float y) {
        return std::lround(viewport.minY() + (y - view.minY()) * viewport.size.height / view.size.height);
    };
    const long left = pixelX(area.minX()), bottom = pixelY(area.minY());
    glScissor(left, bottom, pixelX(area.maxX()) - left, pixelY(area.maxY()) - bottom);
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
    for (std::size_t first = 0; first < quads.size(); first += kQuadsPerCall) {
        const Vertex& start = quads[first][0];
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.x);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &start.color);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.u);
        const std::size_t count = std::min(quads.size() - first, kQuadsPerCall);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, quadIndices());
    }
}

void clear(Color4B background) {
    const Color4B color = premultiplied(background);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void draw(const DrawList& list, const Rect& view, const Rect& viewport, Color4B background) {
    clear(background);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    for (const DrawList::Batch& batch : list.getBatches()) {
        applyProgram(batch.state, view);
        applyBlendMode(batch.state.blendMode);
        applyScissor(batch.state.clip.area.intersection(view), view, viewport);
        applyStencil(batch.state.clip);
        (batch.state.texture ? *batch.state.texture : whiteTexture()).bind();
        drawQuads(batch.quads);
    }
}

/// Stands in for the window while it lives, with a texture for its pixels.
class Framebuffer {
public:
    explicit Framebuffer(Texture& texture) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.getPixelsWide(), texture.getPixelsHigh());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        verify(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "Cannot draw into a texture");
    }
    ~Framebuffer() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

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

void drawToWindow(const DrawList& list, const Rect& viewport, float pixelScale) {
    draw(list, Rect(list.getView().origin, viewport.size / pixelScale), viewport, color::kBlack);
}

void drawToTexture(const DrawList& list, Texture& texture, Color4B background) {
    if (!ensureContext()) return;
    const Framebuffer target(texture);
    draw(list, list.getView(), Rect({}, texture.getContentSize()), background);
    texture.markChanged();
}

RefPtr<Image> readDrawnTexture(Texture& texture) {
    const auto image = RefPtr<Image>::adopt(new Image);
    if (!ensureContext()) return image;

    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    const Framebuffer source(texture);
    std::vector<Color4B> bottomUp(width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image->reset(width, height);
    for (int y = 0; y < height; ++y) {
        const Color4B* row = &bottomUp[(height - 1 - y) * width];
        std::transform(row, row + width, &image->at(0, y), unpremultiplied);
    }
    return image;
}

}  // namespace engine::graphics
