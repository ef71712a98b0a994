#pragma once

#include "BaseClasses/BaseSprite.h"

/// A picture drawn through the fragment shader in a file of the game's.
class ShaderSprite : public BaseSprite {
public:
    void initShader();
    /// Makes the sprite build its shader anew on every return from the background.
    void setBackgroundNotification();

protected:
    explicit ShaderSprite(std::string fragmentPath) : fragmentPath_(std::move(fragmentPath)) {}

private:
    std::string fragmentPath_;
};

/// Gives a kind of shader sprite its constructors.
template <class Kind>
class ShaderSpriteCreator {
public:
    /// An empty sprite, still without its shader.
    static Kind* create() {
        return engine::makeWith<Kind>(static_cast<bool (BaseSprite::*)(const std::string&, bool)>(&BaseSprite::init),
                                      "", true);
    }

    static ShaderSprite* createSprite(const std::string& path) {
        ShaderSprite* sprite = create();
        if (!sprite) return nullptr;
        sprite->setTexture(path);
        sprite->initShader();
        sprite->setBackgroundNotification();
        return sprite;
    }
};
