// The training's productions and its result board.

#include <cstdlib>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "Layers/MiniGame/MiniGameBoard.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "layouts/minigame/minigame.h"

namespace {

using Result = layout::minigame::MinigameResultUi;
using Training = MiniGameInfo::TrainingResultType;
using namespace minigame_board;

constexpr int kCharacters[] = {1, 4, 7};
constexpr char kGoodIcon[] = "minigame/result/minigame_result_icon_good.png";
constexpr char kExcellentIcon[] = "minigame/result/minigame_result_icon_excellent.png";
constexpr char kBonusIcon[] = "minigame/result/minigame_result_icon_excellent_bonus.png";
constexpr int kTapButton = 198;

const MiniGameTrainingPlayModel& outcome() {
    static const RefPtr<MiniGameTrainingPlayModel> none = engine::make<MiniGameTrainingPlayModel>();
    const MiniGameTrainingPlayModel* last =
        ModelManager::getInstance()->getMiniGameModelManager()->getMiniGameTrainingPlayModel();
    return last ? *last : *none;
}

engine::Layer* newView() {
    auto* layer = engine::make<engine::Layer>();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchor::kBottomLeft);
    return layer;
}

}  // namespace

void LayerMiniGameTop::drawUIEffect() {
    isTouchReady_ = true;
    hideGlobalNavigation(false);
    resultCharacterId_ = kCharacters[lrand48() % 3];
    const bool isExcellent = outcome().getTrainingResult() != Training::Good;
    if (outcome().getTrainingResult() != Training::Good && outcome().getTrainingResult() != Training::Excellent)
        LOG("invalid TrainingResultType.");
    const int set = isExcellent ? 2 : 1;

    engine::Layer* production = newView();
    showView(production, 105);
    const Size visible = getLayerSize();
    auto* background = TouchableSprite::create(
        engine::format("chara/thumbnail/minigame/character_minigame_result_production_background_%d_%d.png",
                       resultCharacterId_, set),
        0);
    background->setTouchEndCallback([this](Node*) { didTapButton(); });
    place(production, background, visible.center(), anchor::kMiddle, 106);

    auto* icon = place(production, BaseSprite::create(isExcellent ? kExcellentIcon : kGoodIcon),
                       {680, visible.height / 2 + 360}, anchor::kLeft, 107);
    icon->runAction(engine::act::sequence(
        {engine::act::delay(0.5f), engine::act::elasticOut(engine::act::moveBy(0.5f, {-640, 0}), 1.0f)}));

    auto* caption = place(
        production,
        BaseSprite::create(engine::format(
            "chara/thumbnail/minigame/character_minigame_result_production_label_%d_%d.png", resultCharacterId_, set)),
        {0, visible.height / 2 - 360}, anchor::kLeft, 108);
    caption->setOpacity(0);
    caption->runAction(
        engine::act::sequence({engine::act::delay(1.0f), engine::act::fadeTo(0.5f, 255), engine::act::delay(0.5f),
                               engine::act::call([this, production] { showTapButton(production); })}));
    addParticles(production, isExcellent ? 8 : 4, 109);
}

void LayerMiniGameTop::addParticles(Node* layer, int count, int zOrder) {
    const Size visible = getLayerSize();
    for (int i = 0; i < count; ++i) {
        const float dx = static_cast<float>(lrand48() % 640 - 320);
        const float dy = static_cast<float>(lrand48() % 960 - 480);
        Node* sparkle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight);
        sparkle->setPosition(visible.width / 2 + dx, visible.height / 2 + dy);
        layer->addChild(sparkle, zOrder);
    }
}

void LayerMiniGameTop::showTapButton(Node* layer) {
    auto* button = TouchableSprite::create("common/button/common_button_tap.png", 0);
    button->setTag(kTapButton);
    button->setTouchEndCallback([this](Node*) { didTapButton(); });
    button->setOpacity(0);
    place(layer, button, {getLayerSize().width, 0}, anchor::kBottomRight, kTapButton);
    // Paced, so that the sparkles over the verdict are drawn at their own rate while it waits for the tap.
    button->runAction(engine::act::paced(engine::act::repeatForever(
        engine::act::sequence({engine::act::fadeIn(0.3f), engine::act::delay(0.2f), engine::act::fadeOut(0.3f)}))));
}

void LayerMiniGameTop::didTapButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    if (phase_ == Phase::Production) {
        if (outcome().getIsExcellentBonus()) {
            phase_ = Phase::ExcellentBonus;
            return drawUIExcellentBonus();
        }
        if (outcome().getIsChallenge()) {
            phase_ = Phase::ChallengeEffect;
            return showSSEQueenChallenge();
        }
        phase_ = Phase::Result;
        return drawUIResult();
    }
    if (phase_ == Phase::ExcellentBonus) {
        phase_ = Phase::Result;
        drawUIResult();
    }
}

void LayerMiniGameTop::drawUIExcellentBonus() {
    isTouchReady_ = true;
    hideGlobalNavigation(false);
    engine::Layer* production = newView();
    showView(production, 110);
    const Size visible = getLayerSize();
    auto* background =
        TouchableSprite::create("minigame/result/production/minigame_result_production_background.png", 0);
    background->setTouchEndCallback([this](Node*) { didTapButton(); });
    place(production, background, visible.center(), anchor::kMiddle, 111);
    place(production, BaseSprite::create("minigame/result/minigame_result_icon_queen.png"),
          {visible.width / 2, visible.height / 2 + 40}, anchor::kMiddle, 112);
    auto* bonus = place(production, BaseSprite::create(kBonusIcon), {visible.width / 2, visible.height / 2 - 160},
                        anchor::kMiddle, 113);
    bonus->setScale(10);
    bonus->runAction(engine::act::sequence(
        {engine::act::delay(0.01f), engine::act::elasticOut(engine::act::scaleTo(0.5f, 1), 1.0f),
         engine::act::delay(0.5f), engine::act::call([this, production] { showTapButton(production); })}));
    addParticles(production, 16, 114);
}

void LayerMiniGameTop::drawUIResult() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    Node* board = UIGenerator::create(Result::kPath);
    if (!board) return showView(nullptr, 0);
    board->setAnchorPoint(anchor::kLeft);
    board->setPosition(0, getContentRect().midY());
    showView(board, 115);
    onTap(board, Result::kTrainAgain, [this] { didTapBtnTrainingAgain(); });

    const MiniGameTrainingPlayModel& training = outcome();
    Node* gains = findByTag(board, Result::kGains);
    const bool isBonus = training.getIsExcellentBonus();
    const float top = isBonus ? 90 : 75, second = isBonus ? 55 : 35;
    addGainLine(gains, top, "ブラン：", stores::user()->getGold(), plus(training.getAddGold()));
    addGainLine(gains, second, "エレガンス：", stores::user()->getMiniGamePoint(),
                plus(training.getAddMiniGamePoint()));

    auto* icon = findByTag<BaseSprite>(board, Result::kResultIcon);
    if (isBonus) {
        SoundManager::getInstance()->playEffect(sound::kResultExcellentBonus);
        if (icon) icon->changeTo(kBonusIcon);
        const int gacha = training.getAddGachaPoint();
        addGainLine(gains, 20, "ガチャpt：", stores::user()->getGachaPoint(), gacha < 1 ? "0" : plus(gacha));
    } else if (training.getTrainingResult() != Training::Good) {
        SoundManager::getInstance()->playEffect(sound::kResultExcellent);
        if (icon) icon->changeTo(kExcellentIcon);
    } else {
        SoundManager::getInstance()->playEffect(sound::kResultGood);
        if (icon) icon->changeTo(kGoodIcon);
    }

    drawStamina(findByTag(board, Result::kStamina), stores::user()->getStaminaPoint());
    const int excellentCount = ModelManager::getInstance()->getMiniGameModelManager()->getExcellentCount();
    lightExcellentIcons(board, isBonus ? std::ssize(kExcellentIcons) : excellentCount);
    NewcomerAchievePopup::showAchieved();
}
