/*
 * Shows one birthday sale and leads a purchase through its celebration. A thumbnail opens the
 * detail popup; when the popup that reports a purchase closes, popupWillRemove redraws the detail
 * and opens a confirmation, whose OK button runs showFlash, then showChara, then showTapButton.
 * didTapButton ends the chain by bringing the navigation back and reopening the detail. The steps
 * share currentSetIndex_, which showDetailPopup sets, and birthday_, which updateThumbnail
 * replaces with the manager's current model.
 */
#include "Layers/Birthday/LayerBirthday.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/ScrollableTextView.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/CombinedSale/SaleParts.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/StoryFlow/EntryFlashStory.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SSEffect.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/actions/Actions.h"
#include "layouts/sale/places.h"
#include "layouts/sale/sale.h"

namespace {

namespace act = engine::act;
using Top = layout::sale::BirthdayTop;
using Set = layout::sale::BirthdaySet;
using Bought = layout::sale::BirthdayBought;
using Notice = layout::sale::BirthdayNotice;
using FontType = FontUtils::FontType;
using Status = BirthdayItemModel::BirthdayItemStatus;
using Purchased = popups::shop::ShopDidPurchaseSingleItem;

constexpr char kTapMark[] = "common/button/common_button_tap.png";
// A line stands for 5 s between two fades of half a second, so the text changes every 6 s.
constexpr float kPRSeconds = 5, kPRFadeSeconds = 0.5f;

BaseLabel* label(const std::string& text, int size) {
    return BaseLabel::createBoldTinted(text, size, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown),
                                       engine::TextHAlignment::Center, 0);
}

}  // namespace

bool LayerBirthday::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // Must be read before initWithView, which looks the sale up by this id.
    birthdayId_ = getInt(getArguments(), "birthday_id");
    setButtons_.clear();
    initWithView();
    return true;
}

void LayerBirthday::initWithView() {
    birthday_ = BirthdayModelManager::getInstance()->getBirthdayModelById(birthdayId_);
    const Size size = getLayerSize();
    // An unknown sale gets the plain background and nothing else. birthday_ stays null, which is
    // why showDetailPopup and onTouchedNotice test it.
    if (!birthday_) {
        setBackground();
        return;
    }
    place(this, BaseSprite::create(birthday_->getBackgroundImagePath()), size.center());
    Node* header = place(this, BaseSprite::create(birthday_->getHeaderImagePath()), {});
    Node* prBackground = place(this, BaseSprite::create(birthday_->getPRBackgroundImagePath()), {});
    arrange(Top::kPath, {{Top::kHeader, header}, {Top::kPrPlate, prBackground}}, getContentRect());
    labelPR_ = label("", 24);
    arrange(Top::kPath, {{Top::kPrText, place(prBackground, labelPR_, {})}});
    const std::vector<std::string>& texts = birthday_->getPRTextList();
    if (!texts.empty()) labelPR_->setString(texts.front());

    const Vec2 first = spotRect(Top::kPath, Top::kFirstSet, getContentRect()).origin;
    float x = first.x;
    // Sets run from left to right, each starting where the one before says the next begins. The
    // index is captured by value, so each button opens its own set.
    for (int index = 0; BirthdayItemModel * set : birthday_->getBirthdayItemModelList()) {
        auto* button = KRTButton::create(set->getThumbnailImagePath());
        place(this, button, {x, first.y}, anchor::kBottomLeft);
        onTap(button, [this, index] { onTouchedThumbnail(index); });
        // Spots inside a button are worked out against its own box, with the origin at its corner,
        // because the price, tap mark and sparkles are its children.
        const Rect box{{}, button->getContentSize()};
        sale_parts::addPointPrice(button, Set::kPath, Set::kPrice, set->getPointPrice());
        BaseSprite* tap = place(button, BaseSprite::create(kTapMark), spotRect(Set::kPath, Set::kTap, box).origin);
        // The tag lets updateThumbnail find the mark later and tell from it whether the button
        // still looks unbought.
        tap->setTag(kTapMarkTag);
        tap->setRotation(-30);
        tap->setScale(0.5f);
        // The first set has no sparkles. A missing effect is skipped, and the button works without
        // it.
        if (index > 0) {
            constexpr int kSparkleSpots[] = {Set::kSparkle, Set::kSparkle2};
            for (int sparkle = 0; sparkle < 2; ++sparkle) {
                auto* effect =
                    ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight);
                if (!effect) continue;
                effect->setPosition(spotRect(Set::kPath, kSparkleSpots[sparkle], box).origin);
                effect->setTag(kSparkleTags[sparkle]);
                button->addChild(effect);
            }
        }
        // Keyed by item id rather than by position, so that a button can be found again from a
        // freshly fetched model.
        setButtons_[set->getItemId()] = button;
        // The step is cut to whole units: a spot at 310.6 moves x by 310.
        x += static_cast<int>(spotRect(Set::kPath, Set::kNext, box).minX());
        ++index;
    }
    auto* hint = label("タップしてプレゼントの中身と無料ダイジェストをチェック★", 21);
    hint->setColor({48, 14, 159});
    auto* notice = KRTButton::create("event_gacha/top/event_gacha_top_button_attention.png");
    arrange(Top::kPath, {{Top::kHint, place(this, hint, {})}, {Top::kNotice, place(this, notice, {})}},
            getContentRect());
    onTap(notice, [this] { onTouchedNotice(); });

    // A sale without advertising keeps its line empty.
    if (!texts.empty()) prIndex_ = 1 % texts.size();
    startPRAnimation();
    updateThumbnail();
}

void LayerBirthday::startPRAnimation() {
    // With no lines there would be nothing to index, and the modulo in the callback would divide
    // by zero.
    if (!labelPR_ || birthday_->getPRTextList().empty()) return;
    const auto next = [this] {
        const std::vector<std::string>& texts = birthday_->getPRTextList();
        labelPR_->setString(texts[prIndex_]);
        prIndex_ = (prIndex_ + 1) % texts.size();
    };
    // The text is swapped between the two fades, while it is invisible.
    labelPR_->runAction(act::repeatForever(act::sequence(
        {act::delay(kPRSeconds), act::fadeTo(kPRFadeSeconds, 0), act::call(next), act::fadeTo(kPRFadeSeconds, 255)})));
}

// Fetches the sale again and turns the buttons of purchased sets into their bought look. It can
// run any number of times: the tap mark is removed on the first pass, and a button without one is
// skipped, so the purchased icon is never added twice.
void LayerBirthday::updateThumbnail() {
    BirthdayModel* fresh = BirthdayModelManager::getInstance()->getBirthdayModelById(birthdayId_);
    // If the manager no longer has the sale, the model in hand is kept.
    if (!fresh) return;
    birthday_ = fresh;
    for (const BirthdayItemModel* set : birthday_->getBirthdayItemModelList()) {
        if (set->getStatus() != Status::Purchased) continue;
        KRTButton* button = recordAt(setButtons_, set->getItemId());
        if (!button || !button->getChildByTag(kTapMarkTag)) continue;
        button->removeChildByTag(kTapMarkTag);
        BaseSprite* mark =
            place(button, BaseSprite::create(birthday_->getIconPurchasedPath()), button->getContentSize().center());
        mark->setScale(0.665f);
        for (const int tag : kSparkleTags) button->removeChildByTag(tag);
    }
}

void LayerBirthday::onTouchedNotice() {
    const std::string title = "注意事項";
    Popup* popup = Popup::createByTemplate(Popup::templateHeight(Notice::kSize, title), title, Popup::kStandardWidth);
    if (!popup || !birthday_) return;
    popup->addPart(
        ScrollableTextView::create(birthday_->getNoticeText(), spotRect(Notice::kPath, Notice::kText, {}), 28));
    popup->show();
}

void LayerBirthday::popupWillRemove(Popup* popup) {
    // Other popups that report here are ignored, and so is a closing that comes before
    // purchaseItem_ has been set.
    if (popup->getTag() != PurchaseSingleItemPopup::kBought || !purchaseItem_) return;
    // The detail is drawn again at once, so that however the celebration is left it shows the set as bought.
    updateThumbnail();
    // popupDetail_ still holds the popup after it has closed, so its parent tells whether it is on
    // the scene.
    if (popupDetail_ && popupDetail_->getParent()) {
        // Read before showDetailPopup, which replaces popupPageView_. The buyer thus comes back to
        // the same page, and an index below 0 becomes 0.
        const int page = popupPageView_ ? popupPageView_->getPageView()->getCurrentPageIndex() : 0;
        popupDetail_->hide();
        showDetailPopup(currentSetIndex_, std::max(page, 0));
    }
    const std::string title = "購入完了";
    Popup* done = sale_parts::openPurchasedPopup(Popup::templateHeight(Purchased::kSize, title), title,
                                                 Purchased::kPath, purchaseItem_, {purchaseItem_->getName()});
    if (!done) return;
    // The guard makes the button do nothing once this screen is gone.
    onTap(findByTag(done, Purchased::kBox), Purchased::kOk, engine::guarded(this, [this, done] {
              done->hide();
              if (popupDetail_ && popupDetail_->getParent()) popupDetail_->hide();
              showFlash();
          }));
}

// Covers the screen with a blocker that takes the taps while the effect plays on it. The effect's
// button, or the lack of an effect, leads on to the character.
void LayerBirthday::showFlash() {
    hideGlobalNavigation(false);
    hideStatusAreaAndTitleBar(false);
    const Size size = getLayerSize();
    auto* blocker = TouchableSprite::create();
    blocker->setContentSize(size);
    place(this, blocker, size.center());
    onTap(blocker, [] { LOG("ブロック"); });
    // The effect is a child of the blocker and holds this callback, so a strong pointer would make
    // a cycle. The character is placed before the blocker goes, so the screen below is not left
    // open in between.
    const auto next = engine::guarded(this, [this, blocker = WeakPtr<Node>(blocker)] {
        updateThumbnail();
        showChara();
        if (blocker) blocker->removeFromParent();
    });
    SSEffect* effect = SSEffectManager::getInstance()->getEffect(birthday_->getEffectId(), true);
    // Without an effect the celebration goes straight on to the character.
    if (!effect) return next();
    using Effect = layout::sale::BirthdayEffect;
    effect->setButtonPosition(spotRect(Effect::kPath, Effect::kButton, {{}, size}).origin);
    effect->setButtonTouchEndCallback(next);
    place(blocker, effect, blocker->getContentSize().center());
    effect->play();
}

void LayerBirthday::showChara() {
    const auto& sets = birthday_->getBirthdayItemModelList();
    if (currentSetIndex_ >= std::ssize(sets)) return;
    const BirthdayItemModel* set = sets[currentSetIndex_];
    const Size size = getLayerSize();
    auto* layer = engine::Layer::create();
    layer->setTag(kCharacterLayerTag);
    place(this, layer, {0, 0}, anchor::kBottomLeft);
    auto* character = TouchableSprite::create(set->getPurchaseEffectCharaImage());
    place(layer, character, size.center());
    // Tappable from the start, but didTapButton ignores taps until showTapButton sets
    // isTapEnabled_.
    onTap(character, [this] { didTapButton(); });
    BaseSprite* words = place(layer, BaseSprite::create(set->getPurchaseEffectCharaTextImage()), {});
    arrange(Bought::kPath, {{Bought::kWords, words}}, {{}, size});
    words->setOpacity(0);
    // The tap button comes after 1 + 0.5 + 0.5 = 2 seconds. The action runs on a child of the
    // layer, so the layer is still there when the callback uses it.
    words->runAction(act::sequence(
        {act::delay(1), act::fadeTo(0.5f, 255), act::delay(0.5f), act::call([this, layer] { showTapButton(layer); })}));
}

void LayerBirthday::showTapButton(Node* layer) {
    isTapEnabled_ = true;
    auto* tap = TouchableSprite::create(kTapMark);
    tap->setScale(0.8f);
    // Placed on the character's layer, so that removing the layer takes the button along.
    place(layer, tap, {getLayerSize().width, 0}, anchor::kBottomRight);
    tap->setOpacity(0);
    onTap(tap, [this] { didTapButton(); });
    tap->runAction(act::repeatForever(act::sequence({act::fadeIn(0.3f), act::delay(0.2f), act::fadeOut(0.3f)})));
}

void LayerBirthday::didTapButton() {
    // The character and the tap button both lead here; clearing the flag at once lets only the
    // first tap through.
    if (!isTapEnabled_) return;
    isTapEnabled_ = false;
    SoundManager::getInstance()->playEffect(sound::kCancel);
    removeChildByTag(kCharacterLayerTag);
    showGlobalNavigation(false);
    showStatusArea(false);  // The screen has no title bar.
    // Reopens the set that was just bought, with any index above 0 taken as the second set.
    const int setIndex = currentSetIndex_ > 0 ? 1 : 0;
    const auto& sets = birthday_->getBirthdayItemModelList();
    int page = 0;
    if (setIndex < std::ssize(sets)) {
        const auto& contents = sets[setIndex]->getBirthdayItemDetailModelList();
        // Picks the first special story that has both ids. showDetailPopup makes one page per
        // content in the same order, so the position is also the page: a story in third place
        // gives page 2. Without one, page 0 opens.
        const auto story = std::ranges::find_if(contents, [](const BirthdayItemDetailModel* content) {
            return content->getItemDetailType() == BirthdayItemDetailModel::ItemDetailType::SpecialStory &&
                   content->getChapterId() != -1 && content->getTicketId() != -1;
        });
        if (story != contents.end()) page = static_cast<int>(story - contents.begin());
    }
    showDetailPopup(setIndex, page);
}

void LayerBirthday::transitionLayerAnimationWillStart(bool incoming) {
    // The flash belongs to entering the screen; leaving it plays nothing.
    if (incoming) playEntryFlash();
}

void LayerBirthday::playEntryFlash() {
    playPlacedEntryFlash(this, EntryFlashModelManager::EntryFlashType::Birthday, birthdayId_);
}
