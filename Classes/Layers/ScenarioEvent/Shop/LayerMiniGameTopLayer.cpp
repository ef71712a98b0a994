/*
 * Builds the make-up mini-game's opening panel and answers its taps. Set-up reads the fever state,
 * builds the tree under uiRoot_, and then fills it by looking nodes up by tag. Rivals come later
 * through drawRivals, which keeps the place in rivals_, draws the current one and hands it to the
 * parent screen. The make-up tap checks that same selection, together with the stamina, before it
 * asks the parent to switch to the play layer. The four tap handlers do nothing while the panel
 * itself runs an action.
 */
#include "Layers/ScenarioEvent/Shop/LayerMiniGameTopLayer.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/OwnBust.h"
#include "Layers/MiniGame/StaminaOffer.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGame.h"
#include "Layers/ScenarioEvent/Shop/NodeStamina.h"
#include "Layers/ScenarioEvent/Shop/UtilityMiniGame.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventFeverModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/StrUtils.h"
#include "engine/scene/ClippingNode.h"
#include "layouts/event/makeup.h"
#include "layouts/event/places.h"

namespace {

using Top = layout::scenario_event::minigame::MinigameTopUi;
using Switch = LayerScenarioEventMiniGame::enumScenarioEventSwitchLayer;

using Places = layout::event::MinigameTopPlaces;

/// How large a player's picture is in its frame.
Size thumbnailSize() {
    return spotRect(Places::kPath, Places::kThumbnail, {}).size;
}
// The widest promotional text, in the units of stringDisplayWidth, that is drawn at full scale;
// drawPromotionalWords shrinks anything wider.
constexpr int kWordsWidth = 40;
/// Over the players' pictures: their frames' overlays, and above those the button that changes the rival.
enum ZOrder { kOverlayZ = 1, kChangeRivalZ = 2 };
/// Every name and number of the panel is the label of this tag in its plate.
constexpr int kPlateText = Top::kPlayerNameText;
// writeOn searches every plate for this one tag, so a layout that numbered one label differently
// would leave that plate unwritten at run time. The assertion stops the build instead.
static_assert(Top::kPlayerCharmText == kPlateText && Top::kPlayerBeautyText == kPlateText &&
              Top::kRivalNameText == kPlateText && Top::kRivalCharmText == kPlateText &&
              Top::kRivalBeautyText == kPlateText);

ScenarioEventUserModel* eventUser() {
    return ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
}

/// The label of a plate; a plate without one is passed over.
void writeOn(engine::Node* root, int plate, const std::string& text) {
    // The cast also passes over a node that carries the tag but is no label.
    if (auto* label = dynamic_cast<engine::Label*>(findOptionalTag(findOptionalTag(root, plate), kPlateText)))
        label->setString(text);
}

}  // namespace

// The order matters. The event id is stored before getFeverInfo looks the fever up by it, and
// getFeverInfo sets the text that drawPromotionalWords shows. drawUI comes before every step that
// searches uiRoot_, and drawFever comes last of the label steps because it restyles the label that
// drawPromotionalWords found. The rectangle is not used.
bool LayerMiniGameTopLayer::initWithRect(const Rect&, int scenarioEventId) {
    if (!Layer::init()) return false;
    setScenarioEventID(scenarioEventId);
    fever_ = getFeverInfo();
    drawUI();
    regButtons();
    drawUserThumb();
    drawPromotionalWords(feverString_);
    refreshLabels();
    drawStamina();
    if (fever_) drawFever();
    drawButtonBackToEventTop();
    return true;
}

// Null while the panel has no parent, as during initWithRect, or when it lies on another kind of
// node, so each caller checks the result.
LayerScenarioEventMiniGame* LayerMiniGameTopLayer::screen() const {
    return dynamic_cast<LayerScenarioEventMiniGame*>(getParent());
}

bool LayerMiniGameTopLayer::getFeverInfo() {
    const ScenarioEventUserModel* status = eventUser();
    // A fever needs at least 1 left of its time; without one, or without an event user, the
    // standing words are used.
    if (!status || status->getFeverTime() < 1) {
        setFeverString("メイクアップでビューティーUP♪");
        return false;
    }
    const ScenarioEventFeverModel* fever =
        ScenarioEventFeverModelManager::getScenarioEventFeverModelByFeverID(scenarioEventId_, status->getFeverID());
    // A running fever whose id has no model still counts as a fever, only with empty words.
    setFeverString(fever ? fever->getMinigameText() : "");
    return true;
}

void LayerMiniGameTopLayer::drawUI() {
    uiRoot_ = UIGenerator::create(Top::kPath, {{"changeableHeight", 870}, {"changeableWidth", 640}});
    // An empty node takes the layout's place when it cannot be built, so uiRoot_ is never null
    // afterwards and the lookups by tag simply find nothing.
    if (!uiRoot_) uiRoot_ = engine::Node::create();
    place(this, uiRoot_, {0, 0}, anchor::kBottomLeft);
}

void LayerMiniGameTopLayer::regButtons() {
    onTap(uiRoot_, Top::kHistory, [this] { didTapBtnMiniGameHistory(); });
    onTap(findOptionalTag(uiRoot_, Top::kMakeUp), Top::kMakeUpButton, [this] { didTapBtnMakeUp(); });
}

void LayerMiniGameTopLayer::drawUserThumb() {
    engine::Node* frame = findOptionalTag(uiRoot_, Top::kPlayerFrame);
    if (!frame) return;
    engine::Node* thumbnail = nullptr;
    if (!stores::user()->getAvatarThumbnail().empty()) {
        thumbnail = ASyncSprite::create(stores::user()->getAvatarThumbnail(), thumbnailSize(), false);
        // The picture takes the frame's anchor and position because both are measured in uiRoot_:
        // the clip that holds the picture sits at that node's origin.
        thumbnail->setAnchorPoint(frame->getAnchorPoint());
        thumbnail->setPosition(frame->getPosition());
    } else {
        // Without her clothes, the frame's own figure stands for her.
        thumbnail = OwnBust::createInFrame(*frame, thumbnailSize().width);
    }
    if (!thumbnail) return;
    // The clip is added after the layout's own nodes, so at equal order it would cover the frame's
    // overlay; that is why the overlay is raised afterwards.
    if (engine::ClippingNode* clip = drawClippingNode(frame, thumbnail)) uiRoot_->addChild(clip);
    // The frame's gilt edge lies over the thumbnail.
    if (engine::Node* overlay = findOptionalTag(uiRoot_, Top::kPlayerOverlay)) overlay->setLocalZOrder(kOverlayZ);
}

// Cuts the content to the shape of the stencil. The clip is anchored and placed at the origin, so
// that stencil and content keep the coordinates they have in uiRoot_. Adding the clip to the tree
// is left to the caller.
engine::ClippingNode* LayerMiniGameTopLayer::drawClippingNode(engine::Node* stencil, engine::Node* content) {
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setAnchorPoint(anchor::kBottomLeft);
    clip->setPosition(0, 0);
    // Content shows only where the stencil's alpha exceeds 0.01, so the frame's drawn shape does
    // the cutting and not its rectangle.
    clip->setAlphaThreshold(0.01f);
    clip->setInverted(false);
    clip->addChild(content);
    return clip;
}

void LayerMiniGameTopLayer::drawRivals() {
    // A refreshed list may be shorter than the one the place was kept in, or empty.
    rivals_.reset(ScenarioEventModelManager::getInstance()
                      ->getScenarioEventMiniGameModelManager()
                      ->getScenarioEventMiniGameCompetitorModelList());
    ScenarioEventMiniGameCompetitorModel* rival = rivals_.current();
    // With an empty list the parent is given null, which didTapBtnMakeUp later finds and refuses
    // to play on.
    if (LayerScenarioEventMiniGame* parent = screen()) parent->setSelectedRival(rival);
    drawRivalThumb(rival);
}

void LayerMiniGameTopLayer::drawRivalThumb(ScenarioEventMiniGameCompetitorModel* rival) {
    // The old picture goes first and the field is cleared, because a null rival or one without a
    // thumbnail adds no new clip, and the next call must not remove the old one again.
    if (rivalThumb_) rivalThumb_->removeFromParent();
    rivalThumb_ = nullptr;
    engine::Node* frame = findOptionalTag(uiRoot_, Top::kRivalFrame);
    if (rival && frame && !rival->getThumbnail().empty()) {
        auto* thumbnail = ASyncSprite::create(rival->getThumbnail(), thumbnailSize(), false);
        thumbnail->setAnchorPoint(frame->getAnchorPoint());
        thumbnail->setPosition(frame->getPosition());
        rivalThumb_ = drawClippingNode(frame, thumbnail);
        uiRoot_->addChild(rivalThumb_);
        if (engine::Node* overlay = findOptionalTag(uiRoot_, Top::kRivalOverlay)) overlay->setLocalZOrder(kOverlayZ);
    }
    // The spot is worked out from a rectangle of no size at the frame's position, so the button
    // follows the frame. It is drawn even when there is no rival.
    if (frame) drawButtonChangeRival(spotRect(Places::kPath, Places::kChangeRival, {frame->getPosition(), {}}).origin);
    refreshLabelsRival(rival);
}

void LayerMiniGameTopLayer::drawButtonChangeRival(Vec2 position) {
    // Each drawn rival gets a fresh button in place of the last. If the new one cannot be made the
    // field stays null, and the next call has nothing to remove.
    if (changeRivalButton_) changeRivalButton_->removeFromParent();
    changeRivalButton_ = KRTButton::create("minigame/top/minigame_top_button_change.png", SEButtonType::OK);
    if (!changeRivalButton_) return;
    changeRivalButton_->setTouchEndCallback([this](engine::Node*) { didTapBtnChangeRival(); });
    place(uiRoot_, changeRivalButton_, position, anchor::kMiddle, kChangeRivalZ);
}

void LayerMiniGameTopLayer::refreshLabels() {
    writeOn(uiRoot_, Top::kPlayerName, stores::user()->getNickname());
    writeOn(uiRoot_, Top::kPlayerCharm, StrUtils::commaSeperated(stores::user()->getAvatarPoint()));
    // Without an event user the beauty reads as 0.
    const ScenarioEventUserModel* status = eventUser();
    writeOn(uiRoot_, Top::kPlayerBeauty, StrUtils::commaSeperated(status ? status->getEventParameter() : 0));
}

void LayerMiniGameTopLayer::refreshLabelsRival(const ScenarioEventMiniGameCompetitorModel* rival) {
    // A null rival empties all three plates, so that nothing of the rival shown before is left
    // standing.
    writeOn(uiRoot_, Top::kRivalName, rival ? rival->getNickName() : "");
    // A rival's charm stays her secret.
    writeOn(uiRoot_, Top::kRivalCharm, rival ? "？？？" : "");
    writeOn(uiRoot_, Top::kRivalBeauty, rival ? StrUtils::commaSeperated(rival->getEventParameter()) : "");
}

void LayerMiniGameTopLayer::drawPromotionalWords(const std::string& text) {
    promotionalLabel_ = findByTag<engine::Label>(findOptionalTag(uiRoot_, Top::kMakeUp), Top::kWords);
    if (!promotionalLabel_) return;
    // Back to full size first: text that fits skips the shrinking below and would otherwise keep
    // the scale of longer words drawn earlier.
    promotionalLabel_->setScale(1);
    promotionalLabel_->setString(text);
    const int width = StrUtils::stringDisplayWidth(text);
    // A text of width 50 gets 40 / 50 = 0.8. The casts matter, since whole-number division would
    // give 0.
    if (width > kWordsWidth) promotionalLabel_->setScale(static_cast<float>(kWordsWidth) / static_cast<float>(width));
}

void LayerMiniGameTopLayer::drawFever() {
    engine::Node* makeUp = findOptionalTag(uiRoot_, Top::kMakeUp);
    // The plate is removed, not hidden, so the words stand without it for the rest of the panel's
    // life.
    if (engine::Node* plate = findOptionalTag(makeUp, Top::kPlate)) plate->removeFromParent();
    if (!promotionalLabel_) return;
    promotionalLabel_->setColor(engine::color::kWhite);
    promotionalLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
    promotionalLabel_->runAction(CommonAction::animationBlinkingButton(0.3f, 0.3f, 0.5f));
}

void LayerMiniGameTopLayer::drawStamina() {
    // This runs at set-up and again from didUseItem, so the earlier node has to go before a new
    // one is made with the points that the store holds now.
    if (staminaNode_) {
        staminaNode_->removeAllChildren();
        staminaNode_->removeFromParent();
    }
    staminaNode_ = NodeStamina::create();
    staminaNode_->refreshStamina(stores::user()->getStaminaPoint());
    arrange(Places::kPath, {{Places::kStamina, place(this, staminaNode_, {})}});
}

void LayerMiniGameTopLayer::drawButtonBackToEventTop() {
    KRTButton* back =
        UtilityMiniGame::create()->drawButtonBackToEventTop(spotRect(Places::kPath, Places::kBack, {}).origin);
    if (!back) return;
    // The helper only makes the button; its tap is bound here, and it hangs on the layer itself,
    // not in uiRoot_.
    back->setTouchEndCallback([this](engine::Node*) { didTapBtnBackToEventTop(); });
    addChild(back);
}

void LayerMiniGameTopLayer::didTapBtnChangeRival() {
    // isBusy counts the actions of this layer only. The blinking of the fever words runs on their
    // label and therefore does not block the buttons.
    if (isBusy()) return;
    ScenarioEventMiniGameCompetitorModel* rival = rivals_.next();
    // With no rival there is nothing to turn to.
    if (!rival) return;
    drawRivalThumb(rival);
    // The parent must follow the picture, as its selected rival is the one that the make-up tap
    // checks.
    if (LayerScenarioEventMiniGame* parent = screen()) parent->setSelectedRival(rival);
}

void LayerMiniGameTopLayer::didTapBtnMakeUp() {
    LayerScenarioEventMiniGame* parent = screen();
    if (isBusy() || !parent || !parent->getTouchEnable()) return;
    // Closes the parent to further taps before anything else is decided. Both refusals below open
    // it again; on success it stays closed through the switch to the play layer.
    parent->setTouchEnable(false);
    // Stamina equal to the cost is enough. It is checked before the rival, so a player who lacks
    // both is offered items.
    if (stores::user()->getStaminaPoint() < LayerScenarioEventMiniGame::kStaminaCost) return popupStaminaInsufficient();
    if (!parent->getSelectedRival()) {
        // Without a rival the server would refuse the play.
        parent->setTouchEnable(true);
        return;
    }
    parent->switchLayer(Switch::Play);
}

void LayerMiniGameTopLayer::popupStaminaInsufficient() {
    // The make-up tap closed the parent, and the player stays on this panel, so it is opened again
    // before the offer appears.
    if (LayerScenarioEventMiniGame* parent = screen()) parent->setTouchEnable(true);
    offerStaminaItems(this, ItemPopupManager::ItemPopupFrom::EventMiniGame,
                      PurchaseItemPopupType::StaminaFromEventMiniGame);
}

void LayerMiniGameTopLayer::didTapBtnMiniGameHistory() {
    LayerScenarioEventMiniGame* parent = screen();
    // The history needs neither stamina nor a rival, so a parent and an idle panel are enough.
    if (!isBusy() && parent) parent->switchLayer(Switch::History);
}

void LayerMiniGameTopLayer::didTapBtnBackToEventTop() {
    LayerScenarioEventMiniGame* parent = screen();
    if (!isBusy() && parent) parent->switchLayer(Switch::BackToEventTop);
}
