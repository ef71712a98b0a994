#include "Layers/MyPage/MyPageButtons.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"

using engine::Node;
using Buttons = layout::mypage::MypageButtons;
using Effect = ParticleEffectManager::EffectType;

namespace {

constexpr char kStoryStartButton[] = "mypage/mypage_button_story_start.png";
constexpr char kMiniGameButton[] = "mypage/mypage_button_minigame_center.png";
constexpr int kHighlightTag = 302;
constexpr int kFullStamina = 100;

Node* effect(Effect type) {
    return ParticleEffectManager::getInstance()->getEffect(type);
}

template <class T>
T* attach(Node* parent, T* node) {
    return place(parent, node, {});
}

/// A badge's place on `button`, from its spot.
Vec2 badgeSpot(const KRTButton* button, int tag) {
    return spotRect(Buttons::kPath, tag, {{}, button->getContentSize()}).origin;
}

}  // namespace

std::vector<std::string> MyPageButtons::pictures() {
    const char* story = storyPicture();
    std::vector<std::string> pictures{story ? story : kStoryStartButton, gachaPicture(), kMiniGameButton};
    std::ranges::move(StaminaBar::pictures(), std::back_inserter(pictures));
    return pictures;
}

const char* MyPageButtons::gachaPicture() {
    constexpr const char* kGachaPictures[2][2] = {
        {"mypage/mypage_button_gacha_center.png", "mypage/mypage_button_gacha_free_center.png"},
        {"mypage/mypage_button_gacha.png", "mypage/mypage_button_gacha_free.png"},
    };
    return kGachaPictures[stores::user()->getGachaEnableCount() > 0][stores::user()->getIsFreeGacha()];
}

const char* MyPageButtons::storyPicture() {
    using Story = UserModel::StoryButtonType;
    constexpr std::pair<Story, const char*> kStoryPictures[] = {
        {Story::Continue, "mypage/mypage_button_story_continue.png"},
        {Story::Check, "mypage/mypage_button_story_check.png"},
        {Story::Choice, "mypage/mypage_button_story_choice.png"},
        {Story::Ending, "mypage/mypage_button_story_ending.png"},
        {Story::Start, kStoryStartButton},
    };
    for (const auto& [type, picture] : kStoryPictures) {
        if (type == stores::user()->getStoryButtonType()) return picture;
    }
    return nullptr;
}

void MyPageButtons::build(Node* strip, const Taps& taps) {
    const auto addButton = [strip](const char* picture, std::function<void()> action) {
        auto* button = attach(strip, KRTButton::create(picture));
        button->setIsScaleTouchEffectValid(false);
        onTap(button, std::move(action));
        return button;
    };
    const char* story = storyPicture();
    miniGame_ = addButton(kMiniGameButton, taps.miniGame);
    staminaLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "");
    staminaLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
    staminaLabel_->enableOutline(engine::color::kWhite, 2);
    attach(miniGame_, staminaLabel_);
    staminaBar_ = attach(miniGame_, StaminaBar::create(0));
    staminaBar_->setScale(0.86f, 0.8f);
    gacha_ = addButton(gachaPicture(), taps.gacha);
    story_ = addButton(story ? story : kStoryStartButton, taps.story);
    storyGlow_ = place(story_, Node::create(), {}, anchor::kBottomLeft);
    arrange(Buttons::kPath, {{Buttons::kMiniGame, miniGame_},
                             {Buttons::kStamina, staminaLabel_},
                             {Buttons::kStaminaBar, staminaBar_},
                             {Buttons::kGacha, gacha_},
                             {Buttons::kStory, story_},
                             {Buttons::kGlitterLeft, attach(storyGlow_, effect(Effect::Glitter))},
                             {Buttons::kGlitterRight, attach(storyGlow_, effect(Effect::Glitter))}});
    gacha_->setBatchPosition(badgeSpot(gacha_, Buttons::kGachaBadge));
    story_->setBatchPosition(badgeSpot(story_, Buttons::kStoryBadge));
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
    if (const char* picture = storyPicture()) change(story_, picture);
}

void MyPageButtons::highlight(bool miniGame, bool gacha) {
    for (const auto& [button, isOpened] : {std::pair{miniGame_, miniGame}, std::pair{gacha_, gacha}}) {
        if (!isOpened) continue;
        Node* glow = attach(button, effect(Effect::Highlight));
        glow->setTag(kHighlightTag);
        arrange(Buttons::kPath, {{Buttons::kHighlight, glow}});
    }
}

void MyPageButtons::stopHighlights() {
    for (KRTButton* button : {miniGame_, gacha_}) {
        if (auto* glow = dynamic_cast<engine::ParticleSystem*>(button->getChildByTag(kHighlightTag)))
            glow->stopSystem();
    }
}
