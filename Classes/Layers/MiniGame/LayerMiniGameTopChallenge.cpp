// The queen challenge: its offer, the jewel boxes and its result board.

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "Layers/MiniGame/MiniGameBoard.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/minigame/minigame.h"

namespace {

using Great = layout::minigame::MinigameQcGreatUi;
using Almost = layout::minigame::MinigameQcAlmostUi;
using Guide = UserConfig::TutorialFirstAccessType;
using namespace minigame_board;

// The two boards share the parts that the code fills.
static_assert(Great::kGains == Almost::kGains && Great::kStamina == Almost::kStamina &&
              Great::kTrainAgain == Almost::kTrainAgain && Great::kExcellent1 == Almost::kExcellent1);
static_assert(Great::kTrainAgain == layout::minigame::MinigameResultUi::kTrainAgain &&
              Great::kTrainAgain == LayerMiniGameTop::kTrainAgainButton);

constexpr int kChallengeEffect = 197;
constexpr int kBackground = 110;
constexpr int kNoButton = 116;
/// The gold of a won challenge that the guide to training again waits for.
constexpr int kGuidedGold = 100;

const std::map<int, const char*> kConsolations = {
    {1, "おしかったな。\n次、頑張れよ"},
    {4, "もう少しだ。\n次に期待だな"},
    {7, "...次だ。\nまた挑戦しろ"},
};

engine::Layer* newView(Vec2 anchorPoint) {
    auto* layer = engine::make<engine::Layer>();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchorPoint);
    return layer;
}

}  // namespace

void LayerMiniGameTop::showSSEQueenChallenge() {
    showView(nullptr, 0);
    hideGlobalNavigation(false);
    playProduction({effect::kQueenChallenge, sound::kQueenChallenge, kChallengeEffect, Phase::Production, false},
                   &LayerMiniGameTop::drawUIQueenChallenge);
}

KRTButton* LayerMiniGameTop::challengeButton(Node* background, const std::string& image, int tag, int zOrder,
                                             Vec2 position, std::function<void()> action) {
    KRTButton* button = KRTButton::create(image, image, "", 0, SEButtonType::OK);
    if (!button) return nullptr;
    button->setTag(tag);
    onTap(button, std::move(action));
    return place(background, button, position, anchor::kMiddle, zOrder);
}

void LayerMiniGameTop::drawUIQueenChallenge() {
    hideGlobalNavigation(false);
    isTouchReady_ = true;
    engine::Layer* offer = newView(anchor::kBottomLeft);
    showView(offer, 116);
    auto* background = BaseSprite::create("minigame/challenge/minigame_challenge_background_1.png");
    background->setTag(kBackground);
    place(offer, background, getLayerSize().center(), anchor::kMiddle, 111);
    KRTButton* yes = challengeButton(background, "minigame/challenge/minigame_challenge_button_yes.png", kYesButton,
                                     118, {189.5f, 504}, [this] { didTapYesButton(); });
    challengeButton(background, "minigame/challenge/minigame_challenge_button_no.png", kNoButton, 119, {472, 293.5f},
                    [this] { didTapNoButton(); });
    if (!UserConfig::getInstance()->getFirstAccess(Guide::MiniGameQueenTraining))
        showGuide(Guide::MiniGameQueenTraining, yes, -250, 4);
}

void LayerMiniGameTop::didTapYesButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    send({Request::getRequestParam(action::kMinigameChallenge, {{"selection", 1}})},
         {.done = [this] { didReceiveApiMinigameChallenge(); },
          .cancelled = [this] { isTouchReady_ = true; },
          .overlay = false});
}

void LayerMiniGameTop::didTapNoButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kCancel);
    // Its answer changes nothing on screen.
    send({Request::getRequestParam(action::kMinigameChallenge, {{"selection", 0}})},
         {.dialog = ErrorDialog::None, .overlay = false});
    phase_ = Phase::Top;
    drawUITop();
}

void LayerMiniGameTop::didReceiveApiMinigameChallenge() {
    playProduction({effect::kQueenChallengeResult, sound::kProductionStart, kChallengeEffect, Phase::JewelBoxes, false},
                   &LayerMiniGameTop::drawUIQCSelectJewel);
}

void LayerMiniGameTop::drawUIQCSelectJewel() {
    hideGlobalNavigation(false);
    isTouchReady_ = true;
    engine::Layer* boxes = newView(anchor::kBottomLeft);
    showView(boxes, 116);
    auto* background = BaseSprite::create("minigame/challenge/minigame_challenge_background_2.png");
    background->setTag(kBackground);
    place(boxes, background, getLayerSize().center(), anchor::kMiddle, 111);
    struct Box {
        const char* image;
        int tag;
        int zOrder;
        Vec2 position;
    };
    // The server alone decides, so every box asks the same.
    for (const Box& box : {Box{"minigame/challenge/minigame_challenge_button_box_1.png", 117, 120, {325.5f, 651}},
                           Box{"minigame/challenge/minigame_challenge_button_box_2.png", 118, 121, {166.5f, 455.5f}},
                           Box{"minigame/challenge/minigame_challenge_button_box_3.png", 119, 122, {460.5f, 440}}}) {
        challengeButton(background, box.image, box.tag, box.zOrder, box.position, [this] { didTapJewelBox(); });
    }
}

void LayerMiniGameTop::didTapJewelBox() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    send({Request::getRequestParam(action::kChallengeResult), Request::getRequestParam(action::kMinigameHistory),
          Request::getRequestParam(action::kStatus)},
         {.done = [this] { drawUIQCResult(); }, .cancelled = [this] { isTouchReady_ = true; }, .overlay = false});
}

void LayerMiniGameTop::drawUIQCResult() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    static const RefPtr<MiniGameChallengePlayModel> noChallenge = engine::make<MiniGameChallengePlayModel>();
    static const RefPtr<MiniGameTrainingPlayModel> noTraining = engine::make<MiniGameTrainingPlayModel>();
    const MiniGameChallengePlayModel& challenge = stores::miniGames()->getMiniGameChallengePlayModel()
                                                      ? *stores::miniGames()->getMiniGameChallengePlayModel()
                                                      : *noChallenge;
    const MiniGameTrainingPlayModel& training = stores::miniGames()->getMiniGameTrainingPlayModel()
                                                    ? *stores::miniGames()->getMiniGameTrainingPlayModel()
                                                    : *noTraining;
    const bool isWon = challenge.getChallengeResult() == MiniGameInfo::ChallengeResultType::Success;

    Node* board = UIGenerator::create(isWon ? Great::kPath : Almost::kPath);
    if (!board) return showView(nullptr, 0);
    if (isWon) {
        setPicture(
            board, Great::kCharacter,
            engine::format("chara/thumbnail/minigame/character_minigame_mini_chara_%d_1.png", resultCharacterId_));
    } else {
        setPicture(
            board, Almost::kCharacter,
            engine::format("chara/thumbnail/minigame/character_minigame_mini_chara_%d_2.png", resultCharacterId_));
        Node* balloon = findByTag(board, Almost::kBalloon);
        const auto line = kConsolations.find(resultCharacterId_);
        BaseLabel* words = BaseLabel::createWithTTF(FontUtils::getConfig(26, FontUtils::FontType::Regular),
                                                    line == kConsolations.end() ? "" : line->second);
        if (balloon && words) {
            words->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
            place(board, words, balloon->getPosition() + Vec2(20, 24), balloon->getAnchorPoint(), 1);
        }
    }
    board->setAnchorPoint(anchor::kLeft);
    board->setPosition(0, getContentRect().midY());
    showView(board, 123);
    onTap(board, Great::kTrainAgain, [this] { didTapBtnTrainingAgain(); });

    UserModel* user = ModelManager::getInstance()->getUserModel();
    Node* gains = findByTag(board, Great::kGains);
    addGainLine(gains, 75, "ブラン：", user->getGold(), plus(training.getAddGold() + challenge.getAddGold()));
    addGainLine(gains, 35, "エレガンス：", user->getMiniGamePoint(),
                plus(training.getAddMiniGamePoint() + challenge.getAddMiniGamePoint()));
    drawStamina(findByTag(board, Great::kStamina), user->getStaminaPoint());
    lightExcellentIcons(board, stores::miniGames()->getExcellentCount());

    if (!UserConfig::getInstance()->getFirstAccess(Guide::MiniGameTrainingAgain) &&
        challenge.getAddGold() == kGuidedGold) {
        showGuide(Guide::MiniGameTrainingAgain, findByTag<KRTButton>(board, Great::kTrainAgain), 250, 3);
    }
}
