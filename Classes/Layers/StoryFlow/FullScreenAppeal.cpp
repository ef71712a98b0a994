/*
 * Puts a picture, with its message if it has one, over a screen and takes it away at a tap.
 * Preparing adds the picture hidden, showing fades it in and then accepts taps, and dismissing
 * shrinks it away. Showing uses the screen and the picture without testing them, so it must follow
 * a preparation that added the picture. The appeal's id travels as the picture's tag into the
 * user's settings, where the next preparation compares it.
 */
#include "Layers/StoryFlow/FullScreenAppeal.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "Models/Appeal/AppealImageModel.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "layouts/story_flow/story_flow.h"

namespace act = engine::act;

namespace {
constexpr int kZOrder = 100;
constexpr float kSeconds = 0.6f;
}  // namespace

void FullScreenAppeal::prepare(BaseLayerMain* screen, const AppealImageModel& appeal) {
    if (!isNew(appeal)) return;
    screen_ = screen;
    image_ = TouchableSprite::create(appeal.getImagePath());
    image_->setPosition(screen->getLayerSize().center());
    image_->setTag(appeal.getAppealID());
    // The message is a child of the picture, so it fades along with it only through this.
    image_->setCascadeOpacityEnabled(true);
    // Hidden rather than clear, since a change of screen makes everything opaque.
    image_->setVisible(false);
    screen->addChild(image_, kZOrder);

    std::string message = appeal.getMessageText();
    if (message.empty()) return;
    StrUtils::ReplaceStringInPlace(message, "%NAME%", ModelManager::getInstance()->getUserModel()->getNickname());
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), message,
                                           engine::TextHAlignment::Left);
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    image_->addChild(label);
    arrange(layout::story_flow::FullScreenAppeal::kPath, {{layout::story_flow::FullScreenAppeal::kMessage, label}});
}

bool FullScreenAppeal::isNew(const AppealImageModel& appeal) {
    return appeal.getAppealID() != UserConfig::getInstance()->getNextStoryAppealImage();
}

void FullScreenAppeal::show(float easing, std::function<void()> dismissed) {
    screen_->hideAllCommons(true);
    // Stored when the appeal is shown, not when it is dismissed. With 12 stored here, `isNew`
    // turns down appeal 12 but lets 13 through.
    UserConfig::getInstance()->setNextStoryAppealImageID(image_->getTag());
    image_->setOpacity(0);
    image_->setVisible(true);
    const auto allowTap = [=, this] { onTap(image_, [=, this] { dismiss(easing, dismissed); }); };
    image_->runAction(act::sequence({act::fadeIn(kSeconds), act::call(allowTap)}));
}

void FullScreenAppeal::dismiss(float easing, const std::function<void()>& dismissed) {
    // A second tap during the 0.6 seconds of shrinking stops here; otherwise `dismissed` would run
    // twice.
    if (image_->getNumberOfRunningActions() > 0) return;
    screen_->showStatusArea(false);
    screen_->showGlobalNavigation(false);
    image_->runAction(act::sequence(
        {act::spawn({act::easeOut(act::scaleTo(kSeconds, 0), easing), act::fadeOut(kSeconds)}), act::hide()}));
    // Runs as the shrinking starts, not when it has ended.
    if (dismissed) dismissed();
}
