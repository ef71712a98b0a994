/*
 * Builds the training's views from layouts and pictures and fills them with what the stores hold
 * at that moment, so the stores must be up to date before a view is made. The top and the boards
 * are returned unattached, or null if their layout gives no node; productions and choices are laid
 * into a layer that the caller passes in. No state is kept here: taps and endings run the
 * callbacks handed in, and tags let a later call find the parts it has to change.
 */
#include "Layers/MiniGame/MiniGameViews.h"

#include <algorithm>
#include <cstdlib>

#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/OwnBust.h"
#include "Layers/MiniGame/MiniGameBoard.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/scene/ClippingNode.h"
#include "layouts/minigame/minigame.h"

using engine::Node;
using namespace minigame_board;
namespace act = engine::act;

namespace {

using Top = layout::minigame::MinigameTopUi;
using TopPlaces = layout::minigame::TopPlaces;
using BoardParts = layout::minigame::BoardParts;
using Productions = layout::minigame::ProductionPlaces;
using Challenge = layout::minigame::ChallengePlaces;
using Result = layout::minigame::MinigameResultUi;
using Great = layout::minigame::MinigameQcGreatUi;
using Almost = layout::minigame::MinigameQcAlmostUi;
using Training = MiniGameInfo::TrainingResultType;

// Tags by which showRival finds its own work again. The charm and the elegance both use
// kPointLabel, which works because each label is looked up inside its own part.
constexpr int kAvatarClip = 102, kNameLabel = 104, kPointLabel = 105;
/// Over the avatars: their frames' overlays, and above those the button that changes the rival.
constexpr int kAvatarZ = 102, kOverlayZ = 103, kChangeRivalZ = 104;
// Serves as both tag and z-order, high enough to lie over the verdict's and the bonus's layers.
constexpr int kTapButton = 198;
/// The parts of a production, from the bottom up.
enum ProductionZ { kVerdictZ = 106, kVerdictIconZ, kVerdictCaptionZ, kVerdictSparkleZ };
// Starts above the verdict's 106 to 109, so a bonus laid into the same layer covers the verdict.
enum BonusZ { kBonusBackgroundZ = 111, kBonusQueenZ, kBonusIconZ, kBonusSparkleZ };
/// The challenge's backgrounds, and its buttons from the bottom up.
constexpr int kChallengeBackground = 110, kChallengeBackgroundZ = 111;
constexpr int kNoButton = 116;

// The two boards of a challenge share the parts that the code fills, and the training's board their button.
static_assert(Great::kGains == Almost::kGains && Great::kStamina == Almost::kStamina &&
              Great::kTrainAgain == Almost::kTrainAgain && Great::kExcellent1 == Almost::kExcellent1);
// The header writes this tag out as a number, so the build stops here if a layout gives the button
// another one.
static_assert(Great::kTrainAgain == Result::kTrainAgain && Great::kTrainAgain == MiniGameViews::kTrainAgainButton);
constexpr char kGoodIcon[] = "minigame/result/minigame_result_icon_good.png";
constexpr char kExcellentIcon[] = "minigame/result/minigame_result_icon_excellent.png";
constexpr char kBonusIcon[] = "minigame/result/minigame_result_icon_excellent_bonus.png";

// Keyed by character id, with the same ids as kResultCharacters; a character added there needs a
// line here to have words on the lost board.
const std::map<int, const char*> kConsolations = {
    {1, "おしかったな。\n次、頑張れよ"},
    {4, "もう少しだ。\n次に期待だな"},
    {7, "...次だ。\nまた挑戦しろ"},
};

/// A white label with a black outline, centred in its part or right-aligned in it.
void writeIn(Node* part, const std::string& text, int size, bool isCentred, int tag = -1) {
    // Callers pass the result of findByTag directly, so a layout without the part simply goes
    // without its text. A label left at the default tag is not looked up again here.
    if (!part) return;
    BaseLabel* label = outlinedLabel(text, size);
    if (!label) return;
    if (isCentred) {
        place(part, label, part->getContentSize().center());
    } else {
        addAtSpot(part, TopPlaces::kPath, TopPlaces::kFigure, label);
    }
    label->setTag(tag);
}

/// Shows the text in the part's label of that tag, writing the label in where the view was drawn without it, as when
/// it had no rival to show.
void showIn(Node* part, int tag, const std::string& text, int size, bool isCentred) {
    if (!part) return;
    // A label that is already there keeps its size and alignment and gets the new text alone, so
    // repeated calls do not pile labels up.
    if (part->getChildByTag(tag)) return setText(part, tag, text);
    writeIn(part, text, size, isCentred, tag);
}

/// The avatar's picture, cut to its frame. Without an address, `missing` may make something of the frame to show.
void addAvatar(Node* top, int frameTag, const std::string& thumbnail, int clipTag,
               Node* (*missing)(const Node& frame) = nullptr) {
    // The frame has two uses: it gives the picture its place, and it is the stencil that cuts it.
    // With neither an address nor a picture from `missing`, nothing is added and the frame stays
    // as the layout drew it.
    Node* frame = findByTag(top, frameTag);
    if (!frame) return;
    Node* avatar = nullptr;
    if (!thumbnail.empty()) {
        avatar = ASyncSprite::create(thumbnail, spotRect(TopPlaces::kPath, TopPlaces::kAvatar, {}).size, false);
        // The frame's own place can be copied unchanged because the clipping node goes at the
        // origin of `top`, so both count from the same corner.
        avatar->setAnchorPoint(frame->getAnchorPoint());
        avatar->setPosition(frame->getPosition());
    } else if (missing) {
        avatar = missing(*frame);
    }
    if (!avatar) return;
    auto* stencil = engine::ClippingNode::create(frame);
    // Above zero, so that the frame's transparent pixels cut the picture too; the shape then
    // follows the frame's drawing and not its rectangle.
    stencil->setAlphaThreshold(0.01f);
    stencil->addChild(avatar);
    stencil->setTag(clipTag);
    place(top, stencil, {}, anchor::kBottomLeft, kAvatarZ);
}

Node* board(const std::string& path, float midY) {
    Node* made = UIGenerator::create(path);
    if (!made) return nullptr;
    // Anchored at the middle of its left edge, so `midY` is the board's vertical centre whatever
    // its height.
    made->setAnchorPoint(anchor::kLeft);
    made->setPosition(0, midY);
    return made;
}

// The gains are only written beside the totals, not added to them: the totals are the store's
// figures as they stand. Works on both challenge boards because their gains part has the same tag.
void addGains(Node* board, int gold, int elegance) {
    Node* gains = findByTag(board, Great::kGains);
    addGainLine(gains, BoardParts::kLine1, "ブラン：", stores::user()->getGold(), plus(gold));
    addGainLine(gains, BoardParts::kLine2, "エレガンス：", stores::user()->getMiniGamePoint(), plus(elegance));
}

/// A background of the challenge in the middle of `view`.
Node* challengeBackground(Node* view, Size size, const char* picture) {
    auto* background = BaseSprite::create(picture);
    background->setTag(kChallengeBackground);
    place(view, background, size.center(), anchor::kMiddle, kChallengeBackgroundZ);
    return background;
}

KRTButton* challengeButton(Node* background, const std::string& image, int tag, int spot, int zOrder,
                           std::function<void()> action) {
    KRTButton* button = KRTButton::create(image, image, "", 0, SEButtonType::OK);
    if (!button) return nullptr;
    button->setTag(tag);
    onTap(button, std::move(action));
    // The anchor must count before arrange runs, or the button would be placed by its corner
    // instead of by its anchor point.
    button->setIgnoreAnchorPointForPosition(false);
    // The spot is counted within the background, since the button becomes its child and moves with
    // it.
    arrange(Challenge::kPath, {{spot, button}}, {{}, background->getContentSize()});
    background->addChild(button, zOrder);
    return button;
}

void addSparkles(Node* layer, Size size, int count, int zOrder) {
    const Rect area = spotRect(Productions::kPath, Productions::kSparkles, {{}, size});
    // At least 1, because the remainder below divides by it and an area under one point wide would
    // give 0.
    const long wide = std::max(1L, static_cast<long>(area.size.width));
    const long tall = std::max(1L, static_cast<long>(area.size.height));
    for (int i = 0; i < count; ++i) {
        // Spreads evenly around zero: with a width of 300 the remainder runs from 0 to 299 and dx
        // from -150 to 149. The area gives only the spread; the centre is the middle of the
        // screen.
        const float dx = static_cast<float>(lrand48() % wide - wide / 2);
        const float dy = static_cast<float>(lrand48() % tall - tall / 2);
        Node* sparkle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight);
        sparkle->setPosition(size.width / 2 + dx, size.height / 2 + dy);
        layer->addChild(sparkle, zOrder);
    }
}

TouchableSprite* tappable(const std::string& picture, MiniGameViews::Tap tap) {
    auto* sprite = TouchableSprite::create(picture, 0);
    // The touched node is dropped, as the callers' taps take no argument. `tap` must hold a
    // function, since calling an empty one throws.
    sprite->setTouchEndCallback([tap = std::move(tap)](Node*) { tap(); });
    return sprite;
}

}  // namespace

engine::Layer* MiniGameViews::newView() {
    auto* layer = engine::make<engine::Layer>();
    // With its anchor in force at the bottom left, the layer's position is its lower left corner,
    // and its children count from there.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchor::kBottomLeft);
    return layer;
}

Node* MiniGameViews::top(float midY, const FriendListModel* rival) {
    Node* top = board(Top::kPath, midY);
    if (!top) return nullptr;
    // Without a picture on the server she is drawn as she is dressed; without her clothes, the frame's own figure
    // stands for her.
    addAvatar(top, Top::kPlayerFrame, stores::user()->getAvatarThumbnail(), -1, [](const Node& frame) {
        // Passed as a plain function pointer, so this lambda cannot capture anything; what it
        // needs has to come from `frame` or from constants.
        return OwnBust::createInFrame(frame, spotRect(TopPlaces::kPath, TopPlaces::kAvatar, {}).size.width);
    });
    // Lifted because the avatar has just been added at 102 and would otherwise cover an overlay of
    // lower order.
    if (Node* overlay = findByTag(top, Top::kPlayerOverlay)) overlay->setLocalZOrder(kOverlayZ);
    writeIn(findByTag(top, Top::kPlayerName), stores::user()->getNickname(), 24, true);
    writeIn(findByTag(top, Top::kPlayerCharm), StrUtils::commaSeperated(stores::user()->getAvatarPoint()), 22, false);
    writeIn(findByTag(top, Top::kPlayerElegance), StrUtils::commaSeperated(stores::user()->getMiniGamePoint()), 22,
            false);
    if (Node* overlay = findByTag(top, Top::kRivalOverlay)) overlay->setLocalZOrder(kOverlayZ);
    if (Node* button = findByTag(top, Top::kChangeRival)) button->setLocalZOrder(kChangeRivalZ);
    // Without a rival her half stays as the layout has it; showRival can fill the same node later.
    if (rival) showRival(top, *rival);

    if (BaseLabel* message = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold),
                                                      "クイーントレーニングでエレガンスをあげよう♪")) {
        message->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        message->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::Black));
        if (Node* area = findByTag(top, Top::kMessage)) place(area, message, area->getContentSize().center());
    }
    drawStamina(findByTag(top, Top::kStamina), stores::user()->getStaminaPoint());
    lightExcellentIcons(top, stores::miniGames()->getExcellentCount());
    return top;
}

void MiniGameViews::showRival(Node* top, const FriendListModel& shown) {
    // The old picture goes before the new one is added under the same tag. It goes even if the new
    // rival has no picture, so that she is not shown with the face of the one before.
    if (Node* clip = top->getChildByTag(kAvatarClip)) clip->removeFromParent();
    addAvatar(top, Top::kRivalFrame, shown.getAvatarThumbnail(), kAvatarClip);
    showIn(findByTag(top, Top::kRivalName), kNameLabel, shown.getNickname(), 24, true);
    // A rival's charm stays her secret.
    showIn(findByTag(top, Top::kRivalCharm), kPointLabel, "???", 22, false);
    showIn(findByTag(top, Top::kRivalElegance), kPointLabel, StrUtils::commaSeperated(shown.getMiniGamePoint()), 22,
           false);
}

void MiniGameViews::trainingVerdict(Node* production, Size size, int characterId, bool isExcellent, Tap tap,
                                    Tap captionShown) {
    // Picks the pair of pictures that belong together: character 4 with an excellent result uses
    // "4_2" for both the background and the caption, and with a good one "4_1".
    const int set = isExcellent ? 2 : 1;
    const Rect screen{{}, size};
    Node* background =
        tappable(engine::format("chara/thumbnail/minigame/character_minigame_result_production_background_%d_%d.png",
                                characterId, set),
                 std::move(tap));
    arrange(Productions::kPath,
            {{Productions::kBackground, place(production, background, {}, anchor::kMiddle, kVerdictZ)}}, screen);

    auto* icon = place(production, BaseSprite::create(isExcellent ? kExcellentIcon : kGoodIcon), {}, anchor::kLeft,
                       kVerdictIconZ);
    // The layout holds the icon's starting place, not its resting place: it comes to rest 640 to
    // the left of this spot, so moving the spot moves both ends of the slide.
    arrange(Productions::kPath, {{Productions::kVerdict, icon}}, screen);
    // From beyond the right edge onto the screen.
    constexpr float kSlide = -640;
    icon->runAction(act::sequence({act::delay(0.5f), act::elasticOut(act::moveBy(0.5f, {kSlide, 0}), 1.0f)}));

    auto* caption =
        place(production,
              BaseSprite::create(engine::format(
                  "chara/thumbnail/minigame/character_minigame_result_production_label_%d_%d.png", characterId, set)),
              {}, anchor::kLeft, kVerdictCaptionZ);
    arrange(Productions::kPath, {{Productions::kCaption, caption}}, screen);
    caption->setOpacity(0);
    // Timed to the icon, whose slide runs from 0.5 to 1.0 seconds. The caption fades in from 1.0
    // to 1.5, stands for half a second, and `captionShown` runs at about 2.0. A change to one
    // sequence needs the other looked at.
    caption->runAction(act::sequence(
        {act::delay(1.0f), act::fadeTo(0.5f, 255), act::delay(0.5f), act::call(std::move(captionShown))}));
    addSparkles(production, size, isExcellent ? 8 : 4, kVerdictSparkleZ);
}

void MiniGameViews::excellentBonus(Node* production, Size size, Tap tap, Tap bonusShown) {
    const Rect screen{{}, size};
    Node* background = tappable("minigame/result/production/minigame_result_production_background.png", std::move(tap));
    Node* queen = BaseSprite::create("minigame/result/minigame_result_icon_queen.png");
    Node* bonus = BaseSprite::create(kBonusIcon);
    place(production, background, {}, anchor::kMiddle, kBonusBackgroundZ);
    place(production, queen, {}, anchor::kMiddle, kBonusQueenZ);
    place(production, bonus, {}, anchor::kMiddle, kBonusIconZ);
    arrange(Productions::kPath,
            {{Productions::kBackground, background}, {Productions::kQueen, queen}, {Productions::kBonus, bonus}},
            screen);
    constexpr float kStartScale = 10;
    // Set before the action runs, so the first frame already shows the bonus at ten times its
    // size. It shrinks to 1 in half a second and stands for another half, so `bonusShown` comes
    // about 1.01 seconds after the start.
    bonus->setScale(kStartScale);
    bonus->runAction(act::sequence({act::delay(0.01f), act::elasticOut(act::scaleTo(0.5f, 1), 1.0f), act::delay(0.5f),
                                    act::call(std::move(bonusShown))}));
    addSparkles(production, size, 16, kBonusSparkleZ);
}

// The callbacks are set before the effect is attached and played, so its end cannot come before
// there is something to answer it.
void MiniGameViews::playEffect(Node* screen, Size size, int effect, int sound, int tag, bool waitsForTap, Tap ended) {
    SoundManager::getInstance()->playEffect(sound);
    SSEffect* played = SSEffectManager::getInstance()->getEffect(effect, true);
    played->setTag(tag);
    played->setPosition(size.center());
    // The removal comes last because it may free the effect, and with it this closure; nothing may
    // be read from the captures after it. `ended` therefore runs while the effect is still on the
    // screen, and can put the next view under it.
    auto done = [played, ended = std::move(ended)] {
        ended();
        played->removeFromParent();
    };
    // Just one of the two callbacks is set, so `ended` has a single source. When it waits for the
    // tap, the end of the animation by itself neither calls `ended` nor removes the effect.
    waitsForTap ? played->setButtonTouchEndCallback(std::move(done)) : played->setPlayEndCallback(std::move(done));
    screen->addChild(played, tag);
    played->play();
}

void MiniGameViews::addTapButton(Node* production, Size size, Tap tap) {
    auto* button = tappable("common/button/common_button_tap.png", std::move(tap));
    button->setTag(kTapButton);
    // Starts clear because the loop begins with a fade in. One round takes 0.3 + 0.2 + 0.3 = 0.8
    // seconds, and the next follows at once.
    button->setOpacity(0);
    place(production, button, {}, anchor::kBottomRight, kTapButton);
    arrange(Productions::kPath, {{Productions::kTap, button}}, {{}, size});
    // Paced, so that the sparkles over the verdict are drawn at their own rate while it waits for the tap.
    button->runAction(
        act::paced(act::repeatForever(act::sequence({act::fadeIn(0.3f), act::delay(0.2f), act::fadeOut(0.3f)}))));
}

KRTButton* MiniGameViews::challengeOffer(Node* offer, Size size, Tap yes, Tap no) {
    Node* background = challengeBackground(offer, size, "minigame/challenge/minigame_challenge_background_1.png");
    // These orders rank the two buttons inside the background they are children of; they are not
    // compared with the orders of the layer around it.
    enum { kYesZ = 118, kNoZ };
    KRTButton* button = challengeButton(background, "minigame/challenge/minigame_challenge_button_yes.png", kYesButton,
                                        Challenge::kYes, kYesZ, std::move(yes));
    challengeButton(background, "minigame/challenge/minigame_challenge_button_no.png", kNoButton, Challenge::kNo, kNoZ,
                    std::move(no));
    // Null if the button could not be made, so a guide that is to point at it has to check first.
    return button;
}

void MiniGameViews::jewelBoxes(Node* boxes, Size size, Tap pick) {
    Node* background = challengeBackground(boxes, size, "minigame/challenge/minigame_challenge_background_2.png");
    struct Box {
        const char* image;
        int tag;
        int spot;
        int zOrder;
    };
    for (const Box& box : {Box{"minigame/challenge/minigame_challenge_button_box_1.png", 117, Challenge::kBox1, 120},
                           Box{"minigame/challenge/minigame_challenge_button_box_2.png", 118, Challenge::kBox2, 121},
                           Box{"minigame/challenge/minigame_challenge_button_box_3.png", 119, Challenge::kBox3, 122}}) {
        // `pick` is copied for each box and must not be moved here, or the boxes after the first
        // would be left without an action. State that it holds by value is separate for each box.
        challengeButton(background, box.image, box.tag, box.spot, box.zOrder, pick);
    }
}

Node* MiniGameViews::trainingBoard(float midY, const MiniGameTrainingPlayModel& training) {
    Node* made = board(Result::kPath, midY);
    if (!made) return nullptr;
    Node* gains = findByTag(made, Result::kGains);
    const bool isBonus = training.getIsExcellentBonus();
    // A bonus adds a third line under the two.
    addGainLine(gains, isBonus ? BoardParts::kBonusLine1 : BoardParts::kLine1, "ブラン：", stores::user()->getGold(),
                plus(training.getAddGold()));
    addGainLine(gains, isBonus ? BoardParts::kBonusLine2 : BoardParts::kLine2, "エレガンス：",
                stores::user()->getMiniGamePoint(), plus(training.getAddMiniGamePoint()));

    auto* icon = findByTag<BaseSprite>(made, Result::kResultIcon);
    // The bonus is asked first and outweighs the training result. Of the rest, whatever is not
    // Good counts as excellent, so a new result type would get the excellent sound and icon until
    // it has a case of its own.
    if (isBonus) {
        SoundManager::getInstance()->playEffect(sound::kResultExcellentBonus);
        if (icon) icon->changeTo(kBonusIcon);
        const int gacha = training.getAddGachaPoint();
        // Below 1 the gain is written as "0" without a sign; 25 becomes "+25".
        addGainLine(gains, BoardParts::kBonusLine3, "ガチャpt：", stores::user()->getGachaPoint(),
                    gacha < 1 ? "0" : plus(gacha));
    } else if (training.getTrainingResult() != Training::Good) {
        SoundManager::getInstance()->playEffect(sound::kResultExcellent);
        if (icon) icon->changeTo(kExcellentIcon);
    } else {
        SoundManager::getInstance()->playEffect(sound::kResultGood);
        if (icon) icon->changeTo(kGoodIcon);
    }
    drawStamina(findByTag(made, Result::kStamina), stores::user()->getStaminaPoint());
    // A bonus lights all five without asking the store. Otherwise the store's count decides: 2
    // lights the first two.
    lightExcellentIcons(made, isBonus ? std::ssize(kExcellentIcons) : stores::miniGames()->getExcellentCount());
    return made;
}

Node* MiniGameViews::challengeBoard(float midY, const MiniGameChallengePlayModel& challenge,
                                    const MiniGameTrainingPlayModel& training, int characterId) {
    const bool isWon = challenge.getChallengeResult() == MiniGameInfo::ChallengeResultType::Success;
    // The result picks the layout, and the shared code below reads both through the tags of Great.
    // That holds for the parts compared in the static_assert; the character is not among them, so
    // each branch uses its own layout's tag.
    Node* made = board(isWon ? Great::kPath : Almost::kPath, midY);
    if (!made) return nullptr;
    if (isWon) {
        setPicture(made, Great::kCharacter,
                   engine::format("chara/thumbnail/minigame/character_minigame_mini_chara_%d_1.png", characterId));
    } else {
        setPicture(made, Almost::kCharacter,
                   engine::format("chara/thumbnail/minigame/character_minigame_mini_chara_%d_2.png", characterId));
        Node* balloon = findByTag(made, Almost::kBalloon);
        const auto line = kConsolations.find(characterId);
        // A character without an entry gets an empty text, so the balloon stays blank.
        BaseLabel* words = BaseLabel::createWithTTF(FontUtils::getConfig(26, FontUtils::FontType::Regular),
                                                    line == kConsolations.end() ? "" : line->second);
        if (balloon && words) {
            words->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
            // The words are a child of the board and not of the balloon, so their spot is counted
            // from the balloon's position and they take over its anchor. Order 1 puts them over
            // parts of order 0.
            place(made, words, spotRect(Challenge::kPath, Challenge::kConsolation, {balloon->getPosition(), {}}).origin,
                  balloon->getAnchorPoint(), 1);
        }
    }
    // One board covers both plays, so their gains are summed: 300 gold from the training and 500
    // from the challenge show as "+800".
    addGains(made, training.getAddGold() + challenge.getAddGold(),
             training.getAddMiniGamePoint() + challenge.getAddMiniGamePoint());
    drawStamina(findByTag(made, Great::kStamina), stores::user()->getStaminaPoint());
    lightExcellentIcons(made, stores::miniGames()->getExcellentCount());
    return made;
}
