// From the notice to the presents that start a new love.
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/Touchable.h"
#include "Layers/Shared/Partner.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/InitStoryReceivePresents.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Print.h"
#include "layouts/story_flow/story_flow.h"

namespace {

using namespace layout::story_flow;

// Both questions bind their buttons alike.
static_assert(NewLoveNotice::kNo == FinalConfirm::kNo && NewLoveNotice::kYes == FinalConfirm::kYes);

constexpr char kWarning[] = "新しい恋をはじめるんだな？\n注意点をかいておくから、くれぐれも注意して進めよ！";
constexpr char kNotes[] =
    "①今のお相手のクイーン度や、ストーリー進行度はリセットされるらしい。\n\n"
    "②エレガンスの数値も、最初のお相手選択時の数値にリセットされるからな。\n\n"
    "③それから、今のお相手のガチャを利用することができなくなる。"
    "同じガチャを利用するには、もう一度、同じお相手を選択する必要があるから注意が必要だな。";
constexpr char kGiftNote[] =
    "\n\n④シークレットエンドクリア後にクイーン度がMAXだともらえるお相手からの特別な贈り物を手に入れるには、"
    "もう一度、同じお相手のクイーン度を0からあげる必要があるみたいだぞ。";

}  // namespace

// Checks the route first, but a value other than "a" or "b" is only reported: the popup still
// opens. No just closes it, while Yes closes it and leads on to the notice built by
// showInitStoryPopup, in its long form because false is passed.
void MissionPopupManager::showNormalEndGiveupPopup() {
    const std::string route = ModelManager::getInstance()->getUserModel()->getRoute();
    if (route != "a" && route != "b") Print::error("ROUTEエラー");

    auto* popup = ColumnPopup::open<GiveUp>(getPartnerName() + "との恋を終わります");
    popup->hangGuide(kWarning)->hang(GiveUp::kQuestion)->hangRow({GiveUp::kNo, GiveUp::kYes});
    keepGuide();
    popup->closeOnTap(GiveUp::kNo);
    popup->closeOnTap(GiveUp::kYes, engine::guarded(this, [this] { showInitStoryPopup(false); }));
}

// Builds the notice in two sizes. The long form appends the gift note to the three general notes
// and asks for extra height read from the layout; the short form leaves the note out and asks for
// 0. Note and height must change together, or the text and its room no longer match. The cast
// drops fractions, so a spot 120.7 high adds 120.
void MissionPopupManager::showInitStoryPopup(bool isShort) {
    const float giftNote =
        isShort ? 0 : spotRect(NewLoveNoticeSpots::kPath, NewLoveNoticeSpots::kGiftNote, {}).size.height;
    auto* popup = ColumnPopup::open<NewLoveNotice>(
        "新しい恋をはじめます", {kNotes + std::string(isShort ? "" : kGiftNote)}, static_cast<int>(giftNote));
    engine::Node* plate = findByTag(popup, NewLoveNotice::kPlate);
    engine::Node* notes = findByTag(popup, NewLoveNotice::kMessage);
    // The plate is fitted to the box of the notes, so this has to come after the popup has
    // received its text and before the plate is hung in the column.
    if (plate && notes)
        arrange(NewLoveNoticeSpots::kPath, {{NewLoveNoticeSpots::kPlate, plate}}, notes->getBoundingBox());
    popup->hangGuide(kWarning)->hang(NewLoveNotice::kPlate)->hang(NewLoveNotice::kQuestion);
    keepGuide();
    // Only the plate is hung, not the notes. Hanging may move the plate, so the notes are brought
    // to its position afterwards; done earlier, they would stay behind.
    if (plate && notes) notes->setPosition(plate->getPosition());
    popup->hangRow({NewLoveNotice::kNo, NewLoveNotice::kYes});
    bindNewLoveButtons(popup, &MissionPopupManager::didTapResetStoryPopupYesBtn);
    newLoveNotice_ = popup;
}

// The member holds the narrator's pictures beyond the popup that was just opened, and each call
// replaces what the previous one stored.
void MissionPopupManager::keepGuide() {
    guidePictures_ = BaseSprite::cached(NarratorSprite::picturesOf(CharacterModel::kNarrator));
}

// Serves both the notice and the final confirmation, using FinalConfirm's tags for either; the
// assertion at the top guarantees that they match. No closes the popup. Yes gets a plain touch
// callback instead of closeOnTap, so its popup stays up until initStoryOnRequest hides it.
void MissionPopupManager::bindNewLoveButtons(Popup* popup, void (MissionPopupManager::*yes)()) {
    popup->closeOnTap(FinalConfirm::kNo);
    if (auto* button = findByTag<Touchable>(popup, FinalConfirm::kYes))
        button->setTouchBeganCallback(engine::guarded(this, [this, yes](engine::Node*) { (this->*yes)(); }));
}

// Opens over the notice, which is still showing, so No here returns the player to it. The popup is
// remembered so that it can be hidden together with the notice once the server has answered.
void MissionPopupManager::didTapResetStoryPopupYesBtn() {
    auto* popup = ColumnPopup::open<FinalConfirm>("最終確認", {"本当に新しい恋をはじめますか？"});
    popup->hang(FinalConfirm::kMessage)->hangRow({FinalConfirm::kNo, FinalConfirm::kYes});
    bindNewLoveButtons(popup, &MissionPopupManager::didTapConfirmPopupYesBtn);
    newLoveConfirmation_ = popup;
}

// The restart and the reads that follow it travel in one batch, with kInitStory first. Both popups
// remain until the done callback runs.
void MissionPopupManager::didTapConfirmPopupYesBtn() {
    VariantList requests;
    Request::append(requests, {action::kInitStory, action::kStatus, action::kItem, action::kSpecialStory});
    sendBatch(this, std::move(requests), {.done = [this] { initStoryOnRequest(); }});
}

// Clears the two question popups before showing the presents from the answer. Either pointer may
// be empty, hence the tests.
void MissionPopupManager::initStoryOnRequest() {
    if (newLoveNotice_) newLoveNotice_->hide();
    if (newLoveConfirmation_) newLoveConfirmation_->hide();
    const InitStoryModel* answer = ModelManager::getInstance()->getInitStoryModel();
    Popup* presents = InitStoryReceivePresents::createWithItems(answer->getItems());
    presents->closeOnTap(InitStoryReceivePresents::kOkBtn, carryOn());
    presents->show();
}
