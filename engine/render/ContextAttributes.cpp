/*
 * Sets SDL's attributes for an OpenGL ES 2.0 context with eight bits each of red, green, blue and
 * stencil.
 */
#include "engine/render/ContextAttributes.h"

#include <SDL.h>

#include <initializer_list>

namespace engine::graphics {

void requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(size, 8);
    }
    // SDL takes sizes as minimums, so a depth buffer may still come.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace engine::graphics
