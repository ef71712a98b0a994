/*
 * Builds the detail popup of a set, one page per content, and carries out what its buttons do.
 * showDetailPopup records the set in currentSetIndex_ and keeps the popup and its page view, which
 * the button callbacks and the purchase steps use later. makeContentPage gives an unbought set a
 * purchase button, while addBoughtButtons gives a bought one the way to its story, mail, album,
 * present or avatar. Callbacks that leave for another screen or story hide the popup first.
 */
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Birthday/LayerBirthday.h"
#include "Layers/CombinedSale/SaleParts.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "layouts/sale/places.h"

namespace {

using Kind = BirthdayItemDetailModel::ItemDetailType;
using Status = BirthdayItemModel::BirthdayItemStatus;
using Ending = StoryController::TypeTicketEnd;

using Detail = layout::sale::BirthdayDetailPage;

/// A button of the detail popup, whose action does nothing once the screen that opened the popup is gone: the popup
/// can still be on the scene, closing, when the screen has left.
KRTButton* addButton(engine::Node* page, const std::string& image, int spot, const engine::Ref* screen,
                     std::function<void()> action) {
    auto* button = KRTButton::create(image);
    // The button's real position comes from the layout spot; the empty one given to place is only
    // a start.
    arrange(Detail::kPath, {{spot, place(page, button, {})}});
    onTap(button, engine::guarded(screen, std::move(action)));
    return button;
}

}  // namespace

void LayerBirthday::showDetailPopup(int setIndex, int pageIndex) {
    // Without a sale this is an empty temporary list, which the reference keeps alive to the end
    // of the method, so the range test below turns every index away.
    const auto& sets = birthday_ ? birthday_->getBirthdayItemModelList() : RefList<BirthdayItemModel>{};
    if (setIndex < 0 || setIndex >= std::ssize(sets)) return;
    BirthdayItemModel* set = sets[setIndex];
    // The title is the set's item; a set that the item master lacks has no detail to show.
    const ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(set->getItemId());
    if (!item) return;
    // Set only once the set and its item are known to exist, and before the next line, where
    // otherSetIndex() reads it.
    currentSetIndex_ = setIndex;
    // The size test comes first because otherSetIndex() gives 1 for the first set, which a sale of
    // one set does not have.
    const bool isOtherBought = std::ssize(sets) > 1 && sets[otherSetIndex()]->getStatus() == Status::Purchased;

    Children pages;
    for (const BirthdayItemDetailModel* content : set->getBirthdayItemDetailModelList()) {
        pages.push_back(makeContentPage(*set, *content, isOtherBought));
    }
    Popup* popup =
        Popup::createByTemplate(Popup::templateHeight(layout::sale::BirthdayDetailPopup::kSize, item->getName()),
                                item->getName(), Popup::kStandardWidth);
    // Pages must not be empty beyond this point, or the clamp below would get an upper bound of
    // -1.
    if (!popup || pages.empty()) return;
    const Size pageSize = spotRect(Detail::kPath, Detail::kPages, {}).size;
    // A page past the end opens the last one: index 5 of 3 pages becomes 2.
    auto* view = CustomPageView::create(pageSize, pageSize, pages, std::clamp(pageIndex, 0, int(pages.size()) - 1));
    arrange(Detail::kPath, {{Detail::kPages, place(popup->getContentLayer(), view, {})}});
    popup->show();
    popupPageView_ = view;
    popupDetail_ = popup;
}

engine::Node* LayerBirthday::makeContentPage(const BirthdayItemModel& set, const BirthdayItemDetailModel& content,
                                             bool isOtherBought) {
    auto* page = engine::Node::create();
    page->setContentSize(Detail::kSize);
    page->setAnchorPoint(anchor::kMiddle);
    Node* frame = place(page, BaseSprite::create("event_gacha/event_gacha_background_combined_sale.png"), {});
    BaseSprite* sample = place(page, BaseSprite::create(content.getSampleImagePath()), {});
    // Both share one spot: the sample is added after the frame and lies over it.
    arrange(Detail::kPath, {{Detail::kPicture, frame}, {Detail::kPicture, sample}});
    const bool isBought = set.getStatus() == Status::Purchased;
    // Until the birthday starts, the letter's page carries a note that it arrives on the day,
    // whether or not the set is bought.
    if (content.getItemDetailType() == Kind::Letter && serverTime() < birthday_->getBirthdayStart()) {
        auto* note = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold),
                                              "※手紙は誕生日当日に届きます", engine::TextHAlignment::Center);
        note->setColor(FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
        arrange(Detail::kPath, {{Detail::kNote, place(page, note, {})}});
    }
    // An id of -1 means that there is none; the digest needs both.
    const bool hasDigest = content.getChapterId() != -1 && content.getTicketId() != -1;
    if (content.getItemDetailType() == Kind::SpecialStory && !isBought && hasDigest) {
        auto* digest = KRTButton::create(birthday_->getButtonDigestPath());
        // Touches are not swallowed, so a drag that begins on the button can still reach the page
        // view.
        digest->setSwallow(false);
        using Digest = layout::sale::BirthdayDigest;
        arrange(Digest::kPath, {{Digest::kDigest, place(sample, digest, {})}});
        // The ids are copied because content is only a reference, which may be gone by the time of
        // the tap.
        onTap(digest, engine::guarded(this, [this, chapter = content.getChapterId(), ticket = content.getTicketId()] {
                  if (popupDetail_) popupDetail_->hide();
                  StoryController::getInstance()->loadStory(StoryType::Other, chapter, ticket, true, Ending::None,
                                                            true);
              }));
    }
    if (!isBought) {
        // The callback holds its own reference to the set, since updateThumbnail can replace the
        // sale's model while the popup is open. The cast is there because purchase takes a set
        // that is not const.
        addButton(page, birthday_->getButtonPurchasePointPath(), Detail::kButton, this,
                  [this, set = RefPtr<BirthdayItemModel>(const_cast<BirthdayItemModel*>(&set))] { purchase(set); });
    }
    sale_parts::addPointPrice(page, Detail::kPath, Detail::kPrice, set.getPointPrice());
    auto* another = KRTButton::create(birthday_->getButtonSeeAnotherPath());
    arrange(Detail::kPath, {{Detail::kAnother, place(page, another, {})}});
    onTap(another, engine::guarded(this, [this] {
              LOG("もう1つのセットへ");
              // The index of the other set is read at the tap, while currentSetIndex_ still names
              // the set on show.
              if (popupDetail_) popupDetail_->hide();
              onTouchedThumbnail(otherSetIndex());
          }));
    // These use the same spot as the purchase button, which is only made for an unbought set, so
    // the two never meet.
    if (isBought) addBoughtButtons(page, content, isOtherBought);
    return page;
}

void LayerBirthday::addBoughtButtons(Node* page, const BirthdayItemDetailModel& content, bool isOtherBought) {
    // Wraps a move to another layer so that the detail closes first. It holds just the screen's
    // pointer and is copied into the callbacks, which addButton guards against the screen being
    // gone.
    const auto push = [this](LayerType type, VariantMap arguments = {}) {
        openFromDetail([this, type, arguments] { pushLayer(type, arguments); });
    };
    switch (content.getItemDetailType()) {
        case Kind::SpecialStory: {
            auto* stories = ModelManager::getInstance()->getAlbumStoryModelManager();
            // Without its album entry the story cannot be found, so no button offers it.
            const AlbumStoryModel* story = stories->getAlbumStoryById(content.getSpecialStoryId());
            if (!story) return;
            // Chapter and ticket come from the album entry, not from the content, and are copied
            // so that the callback does not depend on the model.
            addButton(page, birthday_->getButtonSpecialStoryPath(), Detail::kButton, this,
                      [this, chapter = story->getChapterID(), ticket = story->getTicketID()] {
                          openFromDetail([chapter, ticket] {
                              StoryController::getInstance()->loadStory(StoryType::Other, chapter, ticket, true,
                                                                        Ending::None, true);
                          });
                      });
            return;
        }
        case Kind::Letter:
            // Until the card is received there is one button, to the mailbox, in the usual place.
            // Afterwards the mailbox moves to the left and the character's album takes the right.
            if (!content.getIsReceiveBirthdayCard()) {
                addButton(page, birthday_->getButtonLetterPath(), Detail::kButton, this,
                          [push] { push(LayerType::Mailbox); });
                return;
            }
            addButton(page, birthday_->getButtonLetterPath(), Detail::kLeftButton, this,
                      [push] { push(LayerType::Mailbox); });
            addButton(page, birthday_->getButtonAlbumPath(), Detail::kRightButton, this,
                      [push, chara = birthday_->getCharaId()] {
                          push(LayerType::AlbumCharacterTop, VariantMap{{"character_id", chara}});
                      });
            return;
        case Kind::Present:
            // A bonus present needs both sets. This page belongs to a bought set, so the other one
            // decides, and until it is bought no button appears.
            if (content.getBonusFlg() && !isOtherBought) return;
            // A present not yet received leads to the present box, a received one to the avatar
            // screen where it can be used.
            if (!content.getIsReceivePresent()) {
                addButton(page, birthday_->getButtonPresentboxPath(), Detail::kButton, this,
                          [push] { push(LayerType::Presentbox); });
            } else {
                addButton(page, birthday_->getButtonAvatarPath(), Detail::kButton, this, [push] {
                    push(LayerType::AvatarChange, VariantMap{{"initWithGarden", false}});
                });
            }
            return;
    }
}

// Takes the action by value, so it stays valid even if hiding the popup releases the button whose
// callback is running.
void LayerBirthday::openFromDetail(std::function<void()> action) {
    if (popupDetail_ && popupDetail_->getParent()) popupDetail_->hide();
    action();
}

void LayerBirthday::purchase(BirthdayItemModel* set) {
    // Kept for popupWillRemove, which needs the item to tell that a purchase was under way and to
    // name it in the confirmation.
    purchaseItem_ = sale_parts::buy(set, this);
}
