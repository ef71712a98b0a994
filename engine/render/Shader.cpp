/*
 * Keeps one shader per source text alive in a static map and builds its program on first request.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/render/Graphics.h"

namespace engine {

Shader* Shader::create(const std::string& fragmentSource) {
    static std::unordered_map<std::string, RefPtr<Shader>> shaders;
    RefPtr<Shader>& shader = shaders[fragmentSource];
    if (!shader) shader = make<Shader>(fragmentSource);
    return shader;
}

unsigned Shader::getProgram() {
    if (!isBuilt_) program_ = graphics::buildProgram(source_);
    // Set whatever the result, so a failed build is not repeated.
    isBuilt_ = true;
    return program_;
}

}  // namespace engine
