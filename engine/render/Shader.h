#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

/// A fragment shader over the standard vertex shader. It gets `varying vec4 v_color`, `varying vec2 v_texCoord` and
/// `uniform sampler2D u_texture`, all with premultiplied alpha, and a default precision. It is compiled when first
/// drawn with; if that fails, the error is logged and the standard shader stands in.
class Shader : public Ref {
public:
    /// Shaders of the same source are one object, so their sprites share draw calls.
    static Shader* create(const std::string& fragmentSource);
    explicit Shader(std::string fragmentSource) : source_(std::move(fragmentSource)) {}

    /// For the renderer: the linked program, or 0.
    unsigned getProgram();

private:
    std::string source_;
    unsigned program_ = 0;
    bool isBuilt_ = false;
};

}  // namespace engine
