/*
 * Supplies the building blocks of a notice popup: a blinking sign, a framed message and a narrator
 * with a line of speech. Each part is placed by a layout path and a tag, and the message and
 * narrator are then adjusted to their own size. A part that cannot be made is left out, and the
 * rest of the notice still stands.
 */
#include "App/BlockingNoticePopup.h"

#include "BaseClasses/Arrangement.h"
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

void BlockingNoticePopup::addAt(const std::string& path, int tag, Node* node) {
    // Callers may pass on the result of a failed creation, which is ignored here.
    if (!node) return;
    addPart(node);
    arrange(path, {{tag, node}});
}

engine::Node* BlockingNoticePopup::makeSign() {
    auto* sign = BaseSprite::create(signPicture(1), true);
    // The two pictures take turns, half a second each, for as long as the sign exists.
    sign->runAction(act::repeatForever(act::animate({signPicture(1), signPicture(2)}, 0.5f, true)));
    return sign;
}

void BlockingNoticePopup::addMessage(const std::string& path, int frameTag, int textTag, const std::string& message) {
    auto* frame =
        engine::NinePatch::create("common/nine_patch/nine_patch_background/nine_patch_background_pink_1_round_25.png");
    auto* text = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), message,
                                          engine::TextHAlignment::Center);
    // Both are checked before either is added, so no empty frame is left in the popup.
    if (!frame || !text) return;
    text->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
    addAt(path, frameTag, frame);
    frame->addChild(text);
    arrange(path, {{textTag, text}});
    // The frame's spot gives its margin around the text, and the text keeps to its middle.
    frame->setContentSize(frame->getContentSize() + Size(0, text->getContentSize().height));
    text->setPosition(frame->getContentSize().center());
}

void BlockingNoticePopup::addNarrator(const std::string& path, int tag, const std::string& script) {
    const std::string picture =
        engine::format("chara/thumbnail/minichara/character_minichara_upper_%d.png", CharacterModel::kNarrator);
    // Without the narrator's picture the speech is left out as well.
    if (!engine::FileUtils::isFileExist(picture)) return;
    auto* narrator = NarratorSprite::createWithSerif(script, CharacterModel::kNarrator);
    addAt(path, tag, narrator);
    // The narrator stands half its height above its spot.
    narrator->setPositionY(narrator->getPositionY() + narrator->getContentSize().height / 2);
}
