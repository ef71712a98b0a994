// The least that a launch to a drawn picture can cost here: a program that opens the window as the game does (SDL,
// OpenGL ES 2, the game's frame fitted to the desktop) or, headless, the same offscreen context, draws the title's
// backdrop once, says "shown" on standard output once the frame is on screen, and ends. revuda-budgets times it beside
// the game's launch to its drawn title.

#include <SDL.h>
#include <SDL_opengles2.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/ContextAttributes.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPicture[] = "top/top_background.png";
/// How much of the desktop the game's window may take when it opens.
constexpr float kDesktopShare = 0.9f;

constexpr char kVertexShader[] = R"(
attribute vec2 corner;
varying vec2 place;
void main() {
    place = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr char kFragmentShader[] = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 place;
void main() {
    gl_FragColor = texture2D(picture, place);
})";

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

Picture decode(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return picture;
    return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
}

/// The game's window: its frame, scaled down to fit the desktop.
SDL_Window* openWindow(int width, int height) {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = std::min({1.0f, desktop.w * kDesktopShare / width, desktop.h * kDesktopShare / height});
    return SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(width * scale),
                            std::lround(height * scale),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void drawPicture(const Picture& picture) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);

    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());

    constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

/// Headless, the frame is drawn into a texture of its size, as the game draws it for a screenshot.
void bindFrameTexture(int width, int height) {
    GLuint texture, framebuffer;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, width, height);
}

int fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

/// `--headless` draws offscreen, and `--size 640x1136` is the game's frame.
int main(int argc, char** argv) {
    bool isHeadless = false;
    int width = 640, height = 1136;
    for (int index = 1; index < argc; ++index) {
        if (argv[index] == std::string_view("--headless")) isHeadless = true;
        if (argv[index] == std::string_view("--size") && index + 1 < argc)
            std::sscanf(argv[++index], "%dx%d", &width, &height);
    }
    // As the game limits the software rasteriser's threads.
    setenv("LP_NUM_THREADS", "4", false);
    if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    engine::graphics::requestContextAttributes();
    SDL_Window* window = isHeadless ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                                    : openWindow(width, height);
    if (!window || !SDL_GL_CreateContext(window)) return fail("no window");
    SDL_GL_SetSwapInterval(1);

    const fs::path content = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/assets";
    const Picture picture = decode(content / kPicture);
    if (picture.pixels.empty()) return fail(kPicture);
    if (isHeadless) {
        bindFrameTexture(width, height);
    } else {
        int pixelsWide, pixelsHigh;
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        glViewport(0, 0, pixelsWide, pixelsHigh);
    }
    drawPicture(picture);
    if (!isHeadless) SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}
