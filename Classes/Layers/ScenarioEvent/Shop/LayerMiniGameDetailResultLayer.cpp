/*
 * Builds the result board from the make-up's result and the player's current figures, and hands
 * the choice of what comes next to the mini game's screen. The parts are placed by the layout
 * within the rectangle given at creation. Taps are governed by a gate on the parent screen: the
 * end of the sign's slide opens it, and both ways on close it before they switch the layer. The
 * item panel reports back here, so that the stamina shown stays current.
 */
#include "Layers/ScenarioEvent/Shop/LayerMiniGameDetailResultLayer.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGame.h"
#include "Layers/ScenarioEvent/Shop/NodeStamina.h"
#include "Layers/ScenarioEvent/Shop/UtilityMiniGame.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "layouts/event/places.h"

namespace {

using Result = ScenarioEventMiniGameResultModel::ResultType;
using Switch = LayerScenarioEventMiniGame::enumScenarioEventSwitchLayer;
using Color = FontUtils::FontColor;

using Places = layout::event::MinigameResult;
using Lines = layout::event::MinigameResultLines;

constexpr char kOnceMore[] = "scenario_event/minigame/scenario_event_minigame_button_makeup_again.png";

// Captions get an orange outline of width 2 and figures a black one of the default width. A label
// that cannot be made gives null, which addLine allows for.
BaseLabel* boardLabel(const std::string& text, Color color, bool isCaption) {
    BaseLabel* label = BaseLabel::createBold(text, 24, FontUtils::getFontColor(color));
    if (!label) return nullptr;
    if (isCaption) {
        label->enableOutline(Color4B(222, 125, 0, 255), 2);
    } else {
        label->enableOutline(FontUtils::getFontColor(Color::Black));
    }
    return label;
}

/// "caption total (+gain)" on the line `line`, the caption ending where the figures start.
void addLine(engine::Node* frame, int line, const std::string& caption, int total, int gain) {
    // The line's spot gives the point where the figures begin. The caption's spot is then resolved
    // against an empty rectangle at that point, so one caption spot serves each line.
    const Vec2 start = spotRect(Lines::kPath, line, {}).origin;
    BaseLabel* title = boardLabel(caption, Color::White, true);
    place(frame, title, spotRect(Lines::kPath, Lines::kCaption, {start, {}}).origin, anchor::kBottomRight);
    // Each part starts where the one before it ended: from 200, with parts 90 and 50 wide, the
    // next two start at 290 and 340. A part that could not be made takes no room.
    float x = start.x;
    // The line is split into three labels because the gain has its own colour. A total of 12345
    // with a gain of 300 gives "12,345 (" in white, "+300" in pink and ")" in white.
    for (const auto& [text, color] :
         {std::pair{StrUtils::commaSeperated(total) + " (", Color::White},
          std::pair{"+" + StrUtils::commaSeperated(gain), Color::Pink}, std::pair{std::string(")"), Color::White}}) {
        BaseLabel* part = place(frame, boardLabel(text, color, false), {x, start.y}, anchor::kBottomLeft);
        if (part) x += part->getContentSize().width;
    }
}

}  // namespace

bool LayerMiniGameDetailResultLayer::initWithArguments(ScenarioEventMiniGameResultModel* result, int scenarioEventId,
                                                       const Rect& rect, Navigator* scene) {
    if (!Layer::init()) return false;
    // The rectangle, the event and the result must be set before the drawing starts, since the
    // draw methods read them from the fields.
    rect_ = rect;
    scenarioEventId_ = scenarioEventId;
    setResult(result);
    playSound();
    drawStamina();
    drawOnSaleItems(scene);
    drawButtonBackToEventTop();
    drawFlower();
    drawPalette();
    drawGoodExcellent();
    drawDetailResultBoard();
    return true;
}

// Null until the layer has been added to the mini game's screen, so it is null throughout
// initWithArguments. Callers look it up when they need it and test it.
LayerScenarioEventMiniGame* LayerMiniGameDetailResultLayer::screen() const {
    return dynamic_cast<LayerScenarioEventMiniGame*>(getParent());
}

void LayerMiniGameDetailResultLayer::playSound() {
    SoundManager::getInstance()->playEffect(sound::kResultGood, sound::kLoopAsCatalogued);
}

void LayerMiniGameDetailResultLayer::drawStamina() {
    staminaNode_ = NodeStamina::create();
    // The node shows the stamina as it was at this moment; a later change reaches it only through
    // another refreshStamina.
    staminaNode_->refreshStamina(stores::user()->getStaminaPoint());
    arrange(Places::kPath, {{Places::kStamina, place(this, staminaNode_, {})}}, rect_);
}

void LayerMiniGameDetailResultLayer::drawOnSaleItems(Navigator* scene) {
    using Information = LayerScenarioEventItemInformation;
    auto* items = Information::createWithScenarioEventID(scenarioEventId_, Information::HostType::MiniGame,
                                                         Information::ItemInformationType::Recommend,
                                                         Information::TitleType::Plate2, scene);
    // Without the panel the rest of the board is still built.
    if (!items) return;
    // This brings an item's use back to itemInformationDidUseItem.
    items->setDelegate(this);
    arrange(Places::kPath, {{Places::kItems, place(this, items, {})}}, rect_);
}

void LayerMiniGameDetailResultLayer::drawButtonBackToEventTop() {
    // The helper is given the place up front, so what remains here is the callback and adding the
    // button to the layer.
    KRTButton* back =
        UtilityMiniGame::create()->drawButtonBackToEventTop(spotRect(Places::kPath, Places::kBack, rect_).origin);
    if (!back) return;
    back->setTouchEndCallback([this](engine::Node*) { didTapBtnBackToEventTop(); });
    addChild(back);
}

void LayerMiniGameDetailResultLayer::drawFlower() {
    BaseSprite* flower =
        BaseSprite::create("scenario_event/minigame/scenario_event_minigame_result_background_2.png", true);
    arrange(Places::kPath, {{Places::kFlower, place(this, flower, {})}}, rect_);
}

void LayerMiniGameDetailResultLayer::drawPalette() {
    BaseSprite* palette =
        UtilityMiniGame::create()->drawPalette(spotRect(Places::kPath, Places::kPalette, rect_).origin);
    if (!palette) return;
    palette->setScale(0.6f);
    // It starts invisible, waits one second and fades in over half a second, so it is fully there
    // 1.5 seconds after the action starts.
    palette->setOpacity(0);
    palette->runAction(engine::act::sequence({engine::act::delay(1), engine::act::fadeIn(0.5f)}));
    addChild(palette);
}

void LayerMiniGameDetailResultLayer::drawGoodExcellent() {
    // A missing result counts as Good here, as does any value other than Excellent.
    const bool excellent = result_ && result_->getResult() == Result::Excellent;
    BaseSprite* icon = UtilityMiniGame::create()->drawGoodOrExcellent(
        excellent, spotRect(Places::kPath, Places::kVerdict, rect_).origin);
    if (!icon) return;
    icon->setScale(0.7f);
    // The gate is opened as the last step of the sequence, so taps that ask it are refused while
    // the sign slides. The parent is looked up in the callback because the layer has none yet
    // while it is being built.
    icon->runAction(engine::act::sequence({CommonAction::slideInFromRight(1), engine::act::call([this] {
                                               if (LayerScenarioEventMiniGame* parent = screen())
                                                   parent->setTouchEnable(true);
                                           })}));
    addChild(icon);
}

void LayerMiniGameDetailResultLayer::drawDetailResultBoard() {
    BaseSprite* board = BaseSprite::create("scenario_event/minigame/scenario_event_minigame_result_frame.png", true);
    if (!board) return;
    arrange(Places::kPath, {{Places::kBoard, place(this, board, {})}}, rect_);
    BaseSprite* status =
        BaseSprite::create("scenario_event/minigame/scenario_event_minigame_result_frame_status.png", true);
    if (status) {
        // No rect_ is passed for the parts inside the board: they hang from the board, which
        // already stands within it.
        arrange(Places::kPath, {{Places::kStatus, place(board, status, {})}});
        drawDetailLabel(status);
    }
    onceMoreButton_ = KRTButton::create(kOnceMore, kOnceMore, "", 0, SEButtonType::OK);
    if (!onceMoreButton_) return;
    onceMoreButton_->setTouchEndCallback([this](engine::Node* sender) { didTapOneceMore(sender); });
    arrange(Places::kPath, {{Places::kOnceMore, place(board, onceMoreButton_, {})}});
}

void LayerMiniGameDetailResultLayer::drawDetailLabel(engine::Node* statusFrame) {
    const ScenarioEventUserModel* status =
        ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    // The total is the player's current figure and the gain comes from the result; they are not
    // summed. Gold of 5000 with a gain of 200 reads "5,000 (+200)". A missing result or status
    // shows 0 in its place.
    addLine(statusFrame, Lines::kGold, "ブラン：", stores::user()->getGold(), result_ ? result_->getIncreaseGold() : 0);
    addLine(statusFrame, Lines::kBeauty, "ビューティー：", status ? status->getEventParameter() : 0,
            result_ ? result_->getIncreaseMinigamePoint() : 0);
}

void LayerMiniGameDetailResultLayer::didTapOneceMore(engine::Node* sender) {
    LayerScenarioEventMiniGame* parent = screen();
    if (!parent) return;
    // A tap while the board still comes in is swallowed; its end opens the gate again.
    parent->setTouchEnable(false);
    if (getNumberOfRunningActions() > 0) return;
    // This handler does not ask the gate whether it is open, unlike the way back, so the button
    // itself is turned off to keep a second tap from switching again.
    if (auto* button = dynamic_cast<KRTButton*>(sender)) button->setTouchEnable(false);
    parent->switchLayer(Switch::TopAgain);
}

void LayerMiniGameDetailResultLayer::didTapBtnBackToEventTop() {
    LayerScenarioEventMiniGame* parent = screen();
    // A tap refused here leaves the gate as it was. One that passes closes it first, so a second
    // tap on this button finds it shut.
    if (!parent || getNumberOfRunningActions() > 0 || !parent->getTouchEnable()) return;
    parent->setTouchEnable(false);
    parent->switchLayer(Switch::BackToEventTop);
}

void LayerMiniGameDetailResultLayer::itemInformationDidUseItem(int itemId) {
    // Only the id arrives, so the kind is looked up in the item list. An unknown item, or one of
    // another kind, changes nothing on the board.
    const ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(itemId);
    if (item && item->getLv1() == ItemLv::StaminaRecovery && staminaNode_)
        staminaNode_->refreshStamina(stores::user()->getStaminaPoint());
}
