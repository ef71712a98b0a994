/*
 * Shows an event's partners as cards in a looping pager and changes the partner after a
 * confirmation. A tap on a card opens a popup; deciding there hides it and sends the change,
 * together with requests that refresh the player's state, and once they are done the event's story
 * is loaded from the server. isFirstChoice, fixed at init, decides the header, the notes, the
 * progress marks and the popup's wording. The same class thus serves both a first choice and a
 * later change.
 */
#include "Layers/ScenarioEvent/ScenarioEventCharacterSelect.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCharacterModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/ScenarioEventStoryStatusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventWordingModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "layouts/event/event.h"

#include "layouts/event/places.h"
namespace {

using Card = layout::scenario_event::PartnerCard;
using Header = layout::scenario_event::PartnerHeader;
using Confirm = layout::scenario_event::PartnerConfirm;

constexpr Size kPanelSize = Card::kSize;
using Places = layout::event::PartnerPlaces;
// The confirmation scales each partner's picture to this height, whatever the size of the image.
constexpr float kConfirmPictureHeight = 360;

/// Two sparkles at opposite corners of a partner's picture.
void addSparkles(engine::Node* picture) {
    // Measured in the picture's own coordinates, because the sparkles become its children and so
    // move and scale with it.
    const Rect box{{}, picture->getContentSize()};
    for (const int spot : {Places::kSparkle, Places::kSparkle2}) {
        // Each spot asks for an effect of its own, since a node can have only one parent. A spot
        // whose effect cannot be had stays empty.
        if (engine::Node* sparkle =
                ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight)) {
            sparkle->setPosition(spotRect(Places::kPath, spot, box).origin);
            picture->addChild(sparkle);
        }
    }
}

/// Shows the balloon with `text`, or none for an empty one.
void setNote(engine::Node* root, int balloon, int label, const std::string& text) {
    setShown(root, balloon, !text.empty());
    setText(root, label, text);
}

}  // namespace

ScenarioEventCharacterSelect::~ScenarioEventCharacterSelect() = default;

bool ScenarioEventCharacterSelect::initWithScenarioEventID(int eventId, bool firstChoice) {
    if (!Layer::init()) return false;
    isFirstChoice = firstChoice;
    setContentSize(kPanelSize);
    setCommonModel(ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(eventId));
    // The event and isFirstChoice must both be set before the pager is made, because getContents
    // builds the cards at once and they depend on both.
    eventId_ = eventId;

    if (auto* pages = CustomPageView::create(kPanelSize, kPanelSize, getContents(), 0)) {
        // Touches are not swallowed, so that nodes behind the pager can receive them too.
        if (KRTPageView* view = pages->getPageView()) view->setSwallow(false);
        pages->setPageViewInfiniteLoop();
        pages->setIsShowDot(false);
        pages->setIsPagingButtonAnimation(true);
        place(this, pages, {kPanelSize.width / 2, 0}, anchor::kBottom);
    }
    // A later change has no header. If the header cannot be created, the panel is still usable and
    // init succeeds.
    if (isFirstChoice) {
        if (auto* header =
                UIGenerator::create(Header::kPath, withPlaceholders({commonModel_->getLabelBackground2()}))) {
            arrange(Places::kPath, {{Places::kHeader, place(this, header, {})}});
        }
    }
    return true;
}

// Gives one of three results: the first-choice wording, nothing for a player who may change
// freely, or the warning about a change. The empty text matters, as setNote hides the balloon for
// it.
std::string ScenarioEventCharacterSelect::noteText() const {
    const auto* wording = ScenarioEventWordingModelManager::getScenarioEventWordingModelByScenarioEventID(eventId());
    if (isFirstChoice) return wording->getFirstCharacterSelectFever();
    // Read anew on each call, so the popup goes by the status at the time it opens, which may
    // differ from the one its card was built with.
    const auto* status = stores::scenarioEvents()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    const bool mayChangeFreely =
        status->getUserStatus() == ScenarioEventUserModel::ScenarioEventUserStatus::FreeToChangePartner;
    return mayChangeFreely ? "" : wording->getCharacterChangeAttention();
}

engine::Node::Children ScenarioEventCharacterSelect::getContents() {
    engine::Node::Children cards;
    for (ScenarioEventCharacterModel* partner :
         ScenarioEventCharacterModelManager::getScenarioEventSelectableCharacterModelListByScenarioEventID(eventId())) {
        // A partner whose card cannot be built is left out, so there may be fewer pages than
        // partners.
        if (engine::Node* card = makeCard(partner->getCharacterID(), partner->getSelectCharacterImage())) {
            cards.push_back(card);
        }
    }
    return cards;
}

engine::Node* ScenarioEventCharacterSelect::makeCard(int characterId, const std::string& picture) {
    const std::string name = ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(characterId);
    // Placeholders are filled by position: picture, name, note.
    auto* card = UIGenerator::create(Card::kPath, withPlaceholders({picture, name, noteText()}));
    if (!card) return nullptr;
    // A node that ignores its anchor is positioned by its lower left corner. Clearing this lets
    // the middle anchor below take effect.
    card->setIgnoreAnchorPointForPosition(false);
    card->setAnchorPoint(anchor::kMiddle);
    if (engine::Node* partner = findByTag(card, Card::kPicture)) addSparkles(partner);
    setNote(card, Card::kNote, Card::kNoteText, noteText());

    // Stays null when the player has no story status with this partner, and all three marks then
    // show their "off" picture. The loop does not stop at a match, so the last of several entries
    // would count.
    const ScenarioEventStoryStatusModel* progress = nullptr;
    for (const ScenarioEventStoryStatusModel* status :
         stores::scenarioEvents()->getScenarioEventStoryStatusModelManager()->getScenarioEventStoryStatusModelList()) {
        if (status->getCharacterID() == characterId) progress = status;
    }
    // On a first choice the marks are hidden, but their pictures are set all the same. Capturing
    // by reference works because the lambda is used only within this method.
    const auto mark = [&](int tag, const char* on, const char* off, bool isOn) {
        setShown(card, tag, !isFirstChoice);
        setPicture(card, tag, isOn ? on : off);
    };
    mark(Card::kSweet, "scenario_event/story/scenario_event_story_clear_end_progress_sweet_on.png",
         "scenario_event/story/scenario_event_story_clear_end_progress_sweet_off.png",
         progress && progress->getSweetCompFlg());
    mark(Card::kPremier, "scenario_event/story/scenario_event_story_clear_end_progress_premier_on.png",
         "scenario_event/story/scenario_event_story_clear_end_progress_premier_off.png",
         progress && progress->getPremiereCompFlg());
    mark(Card::kEpilogue, "scenario_event/story/scenario_event_story_clear_end_progress_epilogue_on.png",
         "scenario_event/story/scenario_event_story_clear_end_progress_epilogue_off.png",
         progress && progress->getEpilogFlg());
    // The id is captured by value, as the handler runs long after this call has returned.
    onTap(card, Card::kChoose, [this, characterId] { showCharacterSelectPopup(characterId); });
    return card;
}

void ScenarioEventCharacterSelect::showCharacterSelectPopup(int characterId) {
    const auto* partner =
        ScenarioEventCharacterModelManager::getScenarioEventCharacterModelByCharacterID(eventId(), characterId);
    const auto* wording = ScenarioEventWordingModelManager::getScenarioEventWordingModelByScenarioEventID(eventId());
    const std::string attention =
        isFirstChoice ? wording->getFirstCharacterSelectAttention() : wording->getCharacterSelectAttention();
    Popup* popup = Popup::createByTemplate(Popup::templateHeight(Confirm::kSize, ""), "");
    if (!popup) return;
    // Filled by position as well: picture, label background, note, attention. The note is the same
    // as on the card, while the attention text depends on whether this is a first choice.
    popup->addByJSON(Confirm::kPath, withPlaceholders({partner->getSelectCharacterImage(),
                                                       commonModel_->getLabelBackground2(), noteText(), attention}));
    setCharacterSelectPopup(popup);
    // However the popup is closed, popupRemoved can then clear the reference kept here.
    popup->setDelegate(this);
    popup->hideCloseButton();
    // The height is tested because it is a divisor. A picture 720 high is scaled by 0.5, one 180
    // high by 2.
    if (engine::Node* picture = findByTag(popup, Confirm::kPicture); picture && picture->getContentSize().height > 0) {
        picture->setScale(kConfirmPictureHeight / picture->getContentSize().height);
        addSparkles(picture);
    }
    setNote(popup, Confirm::kNote, Confirm::kNoteText, noteText());
    // The popup lies on the scene, and may outlive the screen that opened it: then its buttons still close it.
    const WeakPtr<ScenarioEventCharacterSelect> self(this);
    // If the panel has gone by the time of the tap, deciding only closes the popup and no change
    // is sent.
    onTap(popup, Confirm::kDecide, [self, popup, characterId] {
        if (ScenarioEventCharacterSelect* alive = self.get()) return alive->onPushDecideButton(characterId);
        popup->hide();
    });
    onTap(popup, Confirm::kCancel, [self, popup] {
        if (ScenarioEventCharacterSelect* alive = self.get()) return alive->onPushCancelButton();
        popup->hide();
    });
    popup->show();
}

void ScenarioEventCharacterSelect::onPushDecideButton(int characterId) {
    // Hidden before the request goes out, so the popup does not stay up while the server answers.
    // The pointer is null if popupRemoved has already run.
    if (characterSelectPopup_) characterSelectPopup_->hide();
    changeCharacter(characterId);
}

void ScenarioEventCharacterSelect::onPushCancelButton() {
    if (characterSelectPopup_) characterSelectPopup_->hide();
}

void ScenarioEventCharacterSelect::popupRemoved(Popup*) {
    // Drops the reference, so that the null tests in the two button handlers tell whether a popup
    // is still held.
    setCharacterSelectPopup(nullptr);
}

// The change comes first, so that the status, home and story status requested after it can reflect
// the new partner. The batch is built from the arguments alone, without the panel's state.
VariantList ScenarioEventCharacterSelect::changeBatch(int eventId, int characterId) {
    VariantList batch{
        requests::inEvent(action::kEventChangeChara, eventId, {{protocol::key::kCharaMstId, characterId}})};
    requests::appendInEvent(batch, {action::kEventStatus, action::kEventMypage, action::kEventStoryStatus}, eventId);
    return batch;
}

void ScenarioEventCharacterSelect::changeCharacter(int characterId) {
    // Only the callback is given, so error dialog and overlay keep their default behaviour, unlike
    // in the router's batches.
    sendBatch(this, changeBatch(eventId(), characterId), {.done = [this] { didChangeCharacter(); }});
}

void ScenarioEventCharacterSelect::didChangeCharacter() {
    // The panel opens no screen itself and does not rebuild its cards; from here the story
    // controller takes over.
    EventStoryController::getInstance()->loadEventStoryFromServer(eventId());
}
