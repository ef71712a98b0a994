/*
 * Builds the body of a notice that has no close button, from top to bottom: a blinking sign, the
 * message in a frame, and the narrator with a line of speech. A derived popup calls `initNotice`
 * once with its measures and texts, and it sets up the popup's template before the parts are
 * added. The message and the narrator may each be left out when their pictures or label can't be
 * had, and the notice still counts as built.
 */
#include "Layers/Shell/BlockingNoticePopup.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "Models/Character/CharacterModel.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/NinePatch.h"

namespace act = engine::act;

namespace {

std::string signPicture(int number) {
    return engine::format("common/icon/attention/common_icon_attention_%d.png", number);
}

}  // namespace

bool BlockingNoticePopup::initNotice(const Look& look, const std::string& title, const std::string& message,
                                     const std::string& script) {
    if (!initByTemplate(look.height, title)) return false;
    hideCloseButton();
    // The sign's lower edge is 90 below the height of the popup: a height of 750 puts it at 660.
    addSign(look.height - 90);
    addMessage(look, message);
    addNarrator(look.narratorY, script);
    return true;
}

void BlockingNoticePopup::addSign(float y) {
    auto* sign = BaseSprite::create(signPicture(1), true);
    sign->runAction(act::repeatForever(act::animate({signPicture(1), signPicture(2)}, 0.5f, true)));
    sign->setAnchorPoint(anchor::kBottom);
    sign->setPosition(kMiddleX, y);
    addPart(sign);
}

void BlockingNoticePopup::addMessage(const Look& look, const std::string& message) {
    auto* frame = engine::NinePatch::create(
        "common/nine_patch/nine_patch_background/nine_patch_background_pink_1_round_25.png", {30, 24, 30, 10});
    auto* text = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), message,
                                          engine::TextHAlignment::Center, 480);
    // Both are needed: the frame takes its height from the text, and the text is its child.
    // Without either, the notice has no message.
    if (!frame || !text) return;
    text->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
    // The frame grows with the message: a text 100 high with a margin of 55 gives 155. The width
    // stays 500, which leaves 10 on each side of the text's 480.
    frame->setContentSize({500, text->getContentSize().height + look.textMargin});
    frame->setPosition(kMiddleX, look.textY);
    text->setPosition(frame->getContentSize().center());
    frame->addChild(text);
    addPart(frame);
}

void BlockingNoticePopup::addNarrator(float y, const std::string& script) {
    const std::string picture =
        engine::format("chara/thumbnail/minichara/character_minichara_upper_%d.png", CharacterModel::kNarrator);
    // The narrator is optional, so a missing picture leaves out the speech as well and is no
    // failure.
    if (!engine::FileUtils::isFileExist(picture)) return;
    auto* narrator = NarratorSprite::createWithSerif(script, CharacterModel::kNarrator);
    // Half the height is added so that `y` is where the narrator's lower edge stands, however tall
    // the sprite is.
    narrator->setPosition(kMiddleX, narrator->getContentSize().height / 2 + y);
    addPart(narrator);
}
