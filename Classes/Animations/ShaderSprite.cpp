/*
 * Builds the sprite's shader from its source file, once on demand and again on each foreground
 * event after setBackgroundNotification.
 */
#include "Animations/ShaderSprite.h"

#include "engine/base/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

void ShaderSprite::initShader() {
    const std::string source = engine::FileUtils::getStringFromFile(fragmentPath_);
    // An empty source, as from an empty file, sets no shader at all.
    setShader(source.empty() ? nullptr : engine::Shader::create(source));
}

void ShaderSprite::setBackgroundNotification() {
    auto* listener = engine::CustomListener::create(engine::Director::kForegroundEvent, [this] { initShader(); });
    getEventDispatcher()->addListener(listener, this);
}
