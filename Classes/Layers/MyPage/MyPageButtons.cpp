/*
 * Creates the three big buttons on the strip and keeps their pictures, badges, stamina gauge and
 * effects in step with the user's state. The static picture methods pick a layout part from that
 * state and serve both the decoding ahead and the buttons themselves. build() must run before the
 * methods that show something, as they work on the nodes it stores. The screen then calls those
 * methods on each refresh, while taps go to the actions bound in build().
 */
#include "Layers/MyPage/MyPageButtons.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Layers/Shared/GachaEntrance.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"
#include "layouts/minigame/minigame.h"

using engine::Node;
using Buttons = layout::mypage::MypageButtons;
using MiniGame = layout::mypage::MinigameButton;
using Effect = ParticleEffectManager::EffectType;

namespace {

// Marks the glow that highlight() adds, so that stopHighlights() can find it among the button's
// children.
constexpr int kHighlightTag = 302;
// Has to equal StaminaBar::kFull, so that the label turns to "MAX" at the value where the gauge
// shows its right end.
constexpr int kFullStamina = 100;

Node* effect(Effect type) {
    return ParticleEffectManager::getInstance()->getEffect(type);
}

/// A badge's place on `button`, from its spot.
Vec2 badgeSpot(const KRTButton* button, int tag) {
    return spotRect(Buttons::kPath, tag, {{}, button->getContentSize()}).origin;
}

}  // namespace

std::vector<std::string> MyPageButtons::pictures() {
    const std::string story = storyPicture();
    // Falls back to the start picture just as build() does, so that the picture decoded is the one
    // the button will show.
    std::vector<std::string> pictures{story.empty() ? partPicture(Buttons::kPath, Buttons::kStoryStart) : story,
                                      gachaPicture()};
    std::ranges::move(UIGenerator::picturesNamedIn(MiniGame::kPath), std::back_inserter(pictures));
    std::ranges::move(UIGenerator::picturesNamedIn(layout::minigame::StaminaBar::kPath), std::back_inserter(pictures));
    return pictures;
}

std::string MyPageButtons::gachaPicture() {
    constexpr int kGachaPictures[2][2] = {
        {Buttons::kGachaCenter, Buttons::kGachaFreeCenter},
        {Buttons::kGachaSide, Buttons::kGachaFreeSide},
    };
    // The two conditions serve as indexes: the row tells whether draws are available, the column
    // whether one is free. A count of 3 without a free one gives [1][0], kGachaSide; a count of 0
    // with a free one gives [0][1], kGachaFreeCenter.
    return partPicture(Buttons::kPath,
                       kGachaPictures[stores::user()->getGachaEnableCount() > 0][stores::user()->getIsFreeGacha()]);
}

std::string MyPageButtons::storyPicture() {
    using Story = UserModel::StoryButtonType;
    constexpr std::pair<Story, int> kStoryPictures[] = {
        {Story::Continue, Buttons::kStoryContinue}, {Story::Check, Buttons::kStoryCheck},
        {Story::Choice, Buttons::kStoryChoice},     {Story::Ending, Buttons::kStoryEnding},
        {Story::Start, Buttons::kStoryStart},
    };
    for (const auto& [type, tag] : kStoryPictures) {
        if (type == stores::user()->getStoryButtonType()) return partPicture(Buttons::kPath, tag);
    }
    // Callers treat the empty string as "no picture": build() and pictures() use the start
    // picture, and updatePictures() keeps the present one.
    return {};
}

void MyPageButtons::build(StackControls* screen, Node* strip, std::function<void()> story) {
    // Shared setup for the mini game's button, which comes out of its own layout, and the two that
    // addButton() creates.
    const auto ready = [](KRTButton* button, std::function<void()> action) {
        button->setIsScaleTouchEffectValid(false);
        onTap(button, std::move(action));
        return button;
    };
    const auto addButton = [strip, ready](int tag, const std::string& picture, std::function<void()> action) {
        return ready(addAtSpot(strip, Buttons::kPath, tag, KRTButton::create(picture)), std::move(action));
    };
    const std::string picture = storyPicture();
    Node* miniGame = UIGenerator::create(MiniGame::kPath);
    miniGame_ = miniGame ? findByTag<KRTButton>(miniGame, MiniGame::kButton) : nullptr;
    if (!miniGame_) return;
    arrange(Buttons::kPath, {{Buttons::kMiniGame, miniGame_}}, {{}, strip->getContentSize()});
    // The button remains a child of the node its layout made, so that whole node goes on the
    // strip.
    strip->addChild(miniGame);
    ready(miniGame_, [screen] { screen->pushLayer(LayerType::MiniGameTop); });
    staminaLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "");
    staminaLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
    staminaLabel_->enableOutline(engine::color::kWhite, 2);
    addAtSpot(miniGame_, Buttons::kPath, Buttons::kStamina, staminaLabel_);
    // Starts empty; the screen's staminaBarUpdate() supplies the real value right after build().
    staminaBar_ = addAtSpot(miniGame_, Buttons::kPath, Buttons::kStaminaBar, StaminaBar::create(0));
    staminaBar_->setScale(0.86f, 0.8f);
    gacha_ = addButton(Buttons::kGacha, gachaPicture(), [screen] { transitionToGacha(*screen); });
    story_ = addButton(Buttons::kStory, picture.empty() ? partPicture(Buttons::kPath, Buttons::kStoryStart) : picture,
                       std::move(story));
    // An empty node that groups both glitters, so that one setVisible() switches them together.
    storyGlow_ = place(story_, Node::create(), {}, anchor::kBottomLeft);
    for (const int glitter : {Buttons::kGlitterLeft, Buttons::kGlitterRight})
        addAtSpot(storyGlow_, Buttons::kPath, glitter, effect(Effect::Glitter));
    // The badge spots are worked out from each button's content size, so this waits until the
    // buttons exist with their pictures.
    gacha_->setBatchPosition(badgeSpot(gacha_, Buttons::kGachaBadge));
    story_->setBatchPosition(badgeSpot(story_, Buttons::kStoryBadge));
}

void MyPageButtons::refillTickets(int count, std::function<void()> done) {
    constexpr float kTicketSeconds = 0.1f;
    std::vector<engine::Action*> steps;
    for (int shown = 1; shown <= count; ++shown) {
        // Each step waits 0.1 s and then sets the badge, so a count of 5 shows 1 to 5 between 0.1
        // s and 0.5 s, and `done` follows. The false selects hearts, as showTickets() does for
        // explained tickets.
        steps.push_back(engine::act::after(kTicketSeconds, [this, shown] { story_->showBatch(shown, false); }));
    }
    steps.push_back(engine::act::call(std::move(done)));
    story_->runAction(engine::act::sequence(steps));
    // The glitter comes on at once, without waiting for the first ticket to appear.
    storyGlow_->setVisible(true);
}

void MyPageButtons::showStamina(int stamina) {
    staminaLabel_->setString(stamina == kFullStamina ? "MAX" : std::to_string(stamina));
    staminaBar_->updateLayout(stamina);
}

void MyPageButtons::updatePictures() {
    const auto change = [](KRTButton* button, const std::string& picture) {
        button->changeSprite(picture, picture, "");
    };
    change(gacha_, gachaPicture());
    // A story kind without a picture must not reach changeSprite() as an empty name.
    if (const std::string picture = storyPicture(); !picture.empty()) change(story_, picture);
    constexpr bool kNumber = true;
    gacha_->showBatch(stores::user()->getGachaEnableCount(), kNumber);
    miniGame_->showBatch(stores::user()->getMinigameEnableCount(), kNumber);
}

void MyPageButtons::showTickets(int count, bool asHearts) {
    storyGlow_->setVisible(count > 0);
    // The badge's flag asks for a plain number, hence the negation: hearts pass false.
    story_->showBatch(count, !asHearts);
}

void MyPageButtons::highlight(bool miniGame, bool gacha) {
    for (const auto& [button, isOpened] : {std::pair{miniGame_, miniGame}, std::pair{gacha_, gacha}}) {
        if (!isOpened) continue;
        addAtSpot(button, Buttons::kPath, Buttons::kHighlight, effect(Effect::Highlight))->setTag(kHighlightTag);
    }
}

void MyPageButtons::stopHighlights() {
    for (KRTButton* button : {miniGame_, gacha_}) {
        // A button that was not highlighted has no child with this tag; the cast then gives null
        // and the button is skipped.
        if (auto* glow = dynamic_cast<engine::ParticleSystem*>(button->getChildByTag(kHighlightTag)))
            glow->stopSystem();
    }
}
