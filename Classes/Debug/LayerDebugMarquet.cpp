/*
 * Builds two typing boxes in one loop, the plain text above the paused one, and starts each as
 * soon as it is on the layer. Both share one tag and report their end to the same empty callback.
 */
#include "Debug/LayerDebugMarquet.h"

#include "BaseClasses/AutoTypingLayer.h"
#include "UtilClasses/FontUtils.h"

bool LayerDebugMarquet::init() {
    if (!LayerDebugBase::init()) return false;
    const std::pair<const char*, Vec2> boxes[] = {{kPlainText, {20, 720}}, {kPausedText, {20, 320}}};
    for (const auto& [text, position] : boxes) {
        auto* typing = AutoTypingLayer::create(FontUtils::getConfig(28, FontUtils::FontType::Regular));
        typing->setTag(kTypingTag);
        typing->setAutoTypingFinishedCallback([this] { callbackTest(); });
        typing->setPosition(position);
        typing->setContentSize({560, 140});
        typing->setColor(engine::color::kGray);
        addChild(typing);
        typing->showText(text);
    }
    return true;
}
