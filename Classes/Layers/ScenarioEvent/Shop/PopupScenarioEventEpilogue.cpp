/*
 * Takes one epilogue from its offer to its story through a chain of popups. showPopup opens the
 * offer and addStatus fills its status panel; the buy button there calls startPurchase, whose
 * purchase popup reports back through popupWillRemove, and that opens the completion. All steps
 * read the same item_, whose purchase flag is updated on the way. The button callbacks that need
 * this object hold it by RefPtr, so it outlives the screen's own interest in it, while the
 * delegate and the navigator are held weakly and checked at each use.
 */
#include "Layers/ScenarioEvent/Shop/PopupScenarioEventEpilogue.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventEpilogueShop.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "Models/Stores.h"
#include "Models/User/ServerTime.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/StrUtils.h"
#include "engine/scene/NinePatch.h"
#include "layouts/dressup/dressup.h"
#include "layouts/event/home.h"
#include "layouts/event/places.h"
#include "layouts/event/shop.h"

namespace {

using Status = layout::event::EpilogueStatus;

namespace layouts = popups::scenario_event::shop;
using Color = FontUtils::FontColor;
using Offer = layouts::ScenarioEventShopBuyEpilogue;
using Finished = layouts::ScenarioEventShopEpiloguePurchaseFinished;
using Read = layouts::ScenarioEventShopEpiloguePurchaseRead;
using FinishedInCloset = layouts::ScenarioEventShopEpiloguePurchaseFinishedEvent2;
/// The one event whose epilogue clothes go straight to the closet rather than to the present box.
constexpr int kClosetEvent = 2;
using StorageFull = popups::shop_avatar::StorageLimitReached;

constexpr char kReadButton[] = "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_off.png";
constexpr char kLetterIcon[] = "scenario_event/shop/scenario_event_shop_icon_letter.png";

BaseLabel* boldLabel(const std::string& text, int size, Color color) {
    return BaseLabel::createBold(text, size, FontUtils::getFontColor(color), engine::TextHAlignment::Center);
}

/// The first picture and words of an appeal, or nothing.
std::pair<std::string, std::string> appealOf(int appealId, int position) {
    const AppealImageListModel* appeal =
        ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelByID(appealId, position, 1);
    // A missing appeal and one without pictures give the same pair of empty strings, so a caller
    // need only test whether the picture is empty.
    if (!appeal || appeal->getAppealImageModelList().empty()) return {"", ""};
    const AppealImageModel* first = appeal->getAppealImageModelList().front();
    return {first->getImagePath(), first->getMessageText()};
}

// Both spellings of the HTML line break become a newline, so "one<br>two" is shown on two lines.
std::string withoutTags(std::string text) {
    for (const char* tag : {"<br />", "<br>"}) StrUtils::ReplaceStringInPlace(text, tag, "\n");
    return text;
}

// The button comes without a callback, which the caller adds; null means that it could not be
// made.
NinePatchTouchableSprite* readButton(engine::Node* parent) {
    auto* button = NinePatchTouchableSprite::createWithFile(kReadButton, 0, SEButtonType::OK);
    if (!button) return nullptr;
    arrange(Status::kPath, {{Status::kRead, place(parent, button, {})}});
    button->addCenterLabel(28, "特別ストーリーを読む", FontUtils::getFontColor(Color::White), true);
    return button;
}

/// The letter's plate at the spot `spot`: its icon and the words beside it.
void addLetterPlate(engine::Node* parent, int spot, const char* picture, const std::string& words,
                    const std::string& below) {
    engine::NinePatch* plate = engine::NinePatch::create(picture);
    if (!plate) return;
    arrange(Status::kPath, {{spot, place(parent, plate, {})}});
    BaseLabel* text = boldLabel(words, 24, Color::Pink);
    arrange(Status::kPath, {{Status::kLetterIcon, place(plate, BaseSprite::create(kLetterIcon), {})},
                            {Status::kLetterWords, place(plate, text, {})}});
    // The lower line is optional: the offer passes the time left, the completion popup passes an
    // empty text and gets the plate with its icon and words alone.
    if (!below.empty()) {
        BaseLabel* more = boldLabel(below, 23, Color::LightBrown);
        arrange(Status::kPath, {{Status::kLetterBelow, place(plate, more, {})}});
    }
}

}  // namespace

bool PopupScenarioEventEpilogue::initWithItemID(int eventId, int itemId, Navigator* scene) {
    eventId_ = eventId;
    scene_ = scene;
    setEpilogueItemModel(ScenarioEventEpilogueModelManager::getScenarioEventEpilogueItemModelByItemID(eventId, itemId));
    // A blank model takes the place of an item that is not found, so creation succeeds and item_
    // is not null afterwards. The methods below use item_ unchecked, so setEpilogueItemModel must
    // not be given null.
    if (!item_) setEpilogueItemModel(engine::make<ScenarioEventEpilogueItemModel>());
    return true;
}

// Worked out from the server's time at each call and not stored, so the answer can change while
// this object lives.
int PopupScenarioEventEpilogue::getPeriodType() const {
    return LayerScenarioEventEpilogueShop::periodTypeOf(
        ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(eventId_), serverTime());
}

std::string PopupScenarioEventEpilogue::partnerName() const {
    return ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(item_->getCharaId());
}

// Both ways to the story end here: the read button of an epilogue already bought, and the last
// popup after a purchase.
void PopupScenarioEventEpilogue::openStory() const {
    StoryController::getInstance()->loadStory(StoryType::Other, item_->getChapterId(), item_->getTicketId(), true,
                                              StoryController::TypeTicketEnd::None, true);
}

void PopupScenarioEventEpilogue::showPopup() {
    // Without an item id, or without clothes under that id, nothing opens and the caller is not
    // told.
    if (item_->getItemId() == -1) return;
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(item_->getItemId());
    if (!avatar) return;
    // Position 1 of the appeal belongs to the offer; showGetSpecialStoryPopup asks for position 2.
    // If the appeal is missing, the popup still opens, with an empty picture and text.
    const auto [picture, words] = appealOf(item_->getAppealId(), 1);
    Popup* popup = Popup::open<Offer>(
        "", {picture, withoutTags(words), avatar->getName(), avatar->getDescription(), avatar->getCharm()});
    if (!popup) return;
    if (engine::Node* panel = findByTag(popup->getContentLayer(), Offer::kItem)) {
        if (BaseSprite* thumbnail = place(panel, avatar->getThumbnailImage(), {})) {
            thumbnail->setScale(0.85f);
            arrange(Status::kPath, {{Status::kThumbnail, thumbnail}});
        }
    }
    addStatus(popup, *avatar);
}

// The order of the tests matters, as the first that fits ends the method: bought, then locked,
// then on sale. With a purchase flag of 1 the player gets the read button, whatever the endings
// say. With a purchase flag of 0, a sweet flag of 0 and a premier flag of 1, both early returns
// are passed and the buy button appears.
void PopupScenarioEventEpilogue::addStatus(Popup* popup, const AvatarItemModel& avatar) {
    engine::Node* status = findByTag(popup->getContentLayer(), Offer::kStatus);
    if (!status) return;
    // Only a flag above 0 is a purchase: -1 says that the partner's story has no status yet.
    if (item_->getEpilogFlg() > 0) {
        BaseLabel* bought = boldLabel("すでに購入済みです", 22, Color::LightBrown);
        arrange(Status::kPath, {{Status::kBought, place(status, bought, {})}});
        if (auto* read = readButton(status))
            read->setTouchEndCallback([self = RefPtr(this), popup](engine::Node*) {
                // The story is loaded before the offer is removed. The popup can be a plain
                // pointer here because the button sits inside it.
                self->openStory();
                popup->remove();
            });
        return;
    }
    // One of the two endings is enough; the epilogue stays locked only while neither flag is above
    // 0.
    if (item_->getSweetCompFlg() <= 0 && item_->getPremierCompFlag() <= 0) {
        BaseLabel* locked = boldLabel(
            engine::format("%sとプレミア・スウィートいずれかのENDを迎えると購入できるよ♪", partnerName().c_str()), 23,
            Color::Pink);
        arrange(Status::kPath, {{Status::kLocked, place(status, locked, {})}});
        return;
    }
    // The letter is tied to the main sale and to a time limit. A limit of 0 still shows the plate,
    // a negative one means that there is none to show.
    if (getPeriodType() == LayerScenarioEventEpilogueShop::kMainSale && item_->getLimitTime() >= 0) {
        addLetterPlate(status, Status::kLetter,
                       "common/nine_patch/nine_patch_background/nine_patch_background_brown_2_round_25.png", "手紙付き",
                       "残り:" + CommonUtility::convertTimeFromInt(item_->getLimitTime()));
    }
    constexpr char kBuy[] = "shop/avatar/shop_avatar_button_purchase_by_point.png";
    KRTButton* buy = place(status, KRTButton::create(kBuy, kBuy, "", 0, SEButtonType::OK), {});
    if (!buy) return;
    arrange(Status::kPath, {{Status::kBuy, buy}});
    if (BaseLabel* price = boldLabel(std::to_string(avatar.getPricePoint()), 26, Color::LightBrown))
        arrange(Status::kPath, {{Status::kPrice, place(buy, price, {})}});
    // The clothes are captured by RefPtr since the reference passed to this method need not last
    // until the tap; the callback keeps the model alive for startPurchase.
    buy->setTouchEndCallback(
        [self = RefPtr(this), popup, avatar = RefPtr(&avatar)](engine::Node*) { self->startPurchase(popup, *avatar); });
}

void PopupScenarioEventEpilogue::startPurchase(Popup* offerPopup, const AvatarItemModel& avatar) {
    // Room is checked before any purchase popup exists. With 50 places, 49 avatars pass and 50
    // stop here.
    if (stores::user()->getRoomAvatarCount() >= stores::user()->getMaxRoomCount()) {
        Popup* full = Popup::open<StorageFull>("アバターの保存枠が\nいっぱいです");
        if (!full) return;
        // The offer stays open on this way, so the player can come back to it after buying
        // storage. The way to the room below removes it, as the screen beneath is being replaced.
        full->closeOnTap(StorageFull::kExpandStorage, [] {
            ItemPopupManager::getInstance()->showPurchaseItemFlow(PurchaseItemPopupType::RoomStorageUp);
        });
        full->closeOnTap(StorageFull::kRoom, [self = RefPtr(this), offerPopup] {
            if (auto* delegate = self->getDelegate()) delegate->replaceLayerToLayerTypeRoomTop();
            offerPopup->remove();
        });
        return;
    }
    // What is bought is the partner's clothes, under their own shop id and price.
    PurchaseSingleItemPopup* purchase = PurchaseSingleItemPopup::create(ShopItemBaseModel::create(&avatar));
    if (!purchase) return;
    // The purchase refreshes this event's story status, whichever event is open first.
    purchase->setEventID(eventId_);
    // This is what brings the purchase popup's removal to popupWillRemove, and so to the
    // completion.
    purchase->setDelegate(this);
    purchase->show();
    // Removed only once the purchase popup is there: had its creation failed, the early return
    // would have left the offer open.
    offerPopup->remove();
}

void PopupScenarioEventEpilogue::popupWillRemove(Popup* popup) {
    // Only the removal of a popup tagged as bought counts; one removed under another tag changes
    // nothing and opens no completion.
    if (popup->getTag() != PurchaseSingleItemPopup::kBought) return;
    // The refreshed story status marks it bought.
    if (const ScenarioEventEpilogueModel* epilogues =
            ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(eventId_)) {
        for (const ScenarioEventEpilogueItemModel* other : epilogues->getScenarioEventEpilogueItemModelList()) {
            // The entry is matched by partner, not by item id. If the event has no model or no
            // entry for the partner, the flag stays as it was.
            if (other->getCharaId() == item_->getCharaId()) item_->setEpilogFlg(other->getEpilogFlg());
        }
    }
    // The delegate hears of the purchase after the flag is updated and before the completion popup
    // opens.
    if (auto* delegate = getDelegate()) delegate->finishPurchaseEpilogue();
    didPurchaseEpilogue();
}

void PopupScenarioEventEpilogue::didPurchaseEpilogue() {
    if (eventId_ == kClosetEvent) return showPurchaseEpilogueWhenEventIDIs2();
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(item_->getItemId());
    if (!avatar) return;
    // The balance is read after the purchase, so the price is added back to show what the player
    // had. With 1200 left and a price of 300, the popup receives 1500 and 1200.
    const int points = stores::user()->getPoint();
    Popup* done = Popup::open<Finished>("購入完了", {avatar->getName(), avatar->getDescription(), avatar->getCharm(),
                                                     "ジュエル", points + avatar->getPricePoint(), points});
    if (!done) return;
    showCompletion(done, *avatar, Finished::kThumbnail, Finished::kLetter, Finished::kStory);
    // The weak pointer itself is captured and resolved at the tap, so the button leads nowhere if
    // the navigator has gone by then.
    done->closeOnTap(Finished::kPresent, [scene = scene_] {
        if (Navigator* navigator = scene) navigator->pushLayer(LayerType::Presentbox, true);
    });
}

void PopupScenarioEventEpilogue::showPurchaseEpilogueWhenEventIDIs2() {
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(item_->getItemId());
    if (!avatar) return;
    // The two balances are traced back in opposite directions. The charm total already includes
    // the new clothes, so theirs is subtracted: a total of 5000 with clothes of 40 gives 4960 and
    // 5000. The price was spent, so it is added to the points left.
    const int points = stores::user()->getPoint(), charm = stores::user()->getAvatarPoint();
    Popup* done = Popup::open<FinishedInCloset>(
        "購入完了", {avatar->getName(), avatar->getDescription(), avatar->getCharm(), charm - avatar->getCharm(), charm,
                     "ジュエル", points + avatar->getPricePoint(), points});
    if (!done) return;
    showCompletion(done, *avatar, FinishedInCloset::kThumbnail, FinishedInCloset::kLetter, FinishedInCloset::kStory);
    done->closeOnTap(FinishedInCloset::kDressUp, [scene = scene_] {
        if (Navigator* navigator = scene)
            navigator->pushLayer(LayerType::AvatarChange, {{"initWithGarden", false}}, true);
    });
}

// The two completion popups have layouts of their own, so each caller passes the tags of its
// thumbnail, letter and story button. The thumbnail and the letter are skipped if their node is
// not found.
void PopupScenarioEventEpilogue::showCompletion(Popup* done, const AvatarItemModel& avatar, int thumbnailTag,
                                                int letterTag, int storyTag) {
    // Only its two buttons lead on.
    done->hideCloseButton();
    engine::Node* content = done->getContentLayer();
    if (engine::Node* frame = findByTag(content, thumbnailTag)) {
        BaseSprite* thumbnail = place(frame, avatar.getThumbnailImage(), frame->getContentSize().center());
        // Each spot needs an effect of its own, hence one request per turn; a spot whose effect
        // cannot be had stays empty.
        for (const int spot : {Status::kSparkle, Status::kSparkle2}) {
            if (engine::Node* sparkle =
                    ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::PurchaseDone))
                place(thumbnail, sparkle, spotRect(Status::kPath, spot, {}).origin);
        }
    }
    // Here -1 alone means no letter, and the sale period is not asked again, unlike in the offer.
    if (item_->getLimitTime() != -1) {
        if (engine::Node* letter = findByTag(content, letterTag))
            addLetterPlate(letter, Status::kDoneLetter,
                           "common/nine_patch/nine_patch_background/nine_patch_background_white_4_round_25.png",
                           partnerName() + "から\nお手紙が届きました!!!", "");
    }
    done->closeOnTap(storyTag, [self = RefPtr(this)] { self->showGetSpecialStoryPopup(); });
}

void PopupScenarioEventEpilogue::showGetSpecialStoryPopup() {
    // Only the picture is used from this pair; the words of position 2 are not shown.
    auto [picture, words] = appealOf(item_->getAppealId(), 2);
    // Without a picture of its own, the story shows that of the offer.
    if (picture.empty()) picture = appealOf(item_->getAppealId(), 1).first;
    // The picture can still be empty here, if neither position has one; the popup opens all the
    // same, since its button is the way to the story.
    Popup* popup = Popup::open<Read>("", {picture});
    if (!popup) return;
    popup->closeOnTap(Read::kRead, [self = RefPtr(this)] { self->openStory(); });
}
