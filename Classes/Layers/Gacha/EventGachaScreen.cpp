/*
 * Keeps the record of one event gacha and builds from it the plate, the draw button and the popups
 * for the screens derived from this class. A tap on the draw button ends in nothing, in the
 * shortage popup, or in one batch of requests whose success replaces the screen with the draw's
 * production. Medals and the set sale can be reached from the screen's buttons and from the
 * shortage popup, which stays open beneath them. initEventGachaScreen has to run first, since it
 * sets the record that the makers and handlers read.
 */
#include "Layers/Gacha/EventGachaScreen.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gacha/GachaDrawScreen.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRequests.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/gacha/places.h"

namespace {

constexpr char kSaleButton[] = "event_gacha/event_gacha_button_combined_sale.png";
constexpr char kMedalButton[] = "event_gacha/event_gacha_button_purchase_medal.png";
constexpr char kSaleBackground[] = "event_gacha/event_gacha_background_combined_sale.png";
/// Tall enough for the narrator above the buttons.
using Parts = layout::gacha::EventGachaParts;

BaseLabel* boldLabel(int size, const std::string& text) {
    return BaseLabel::createBold(text, size);
}

std::string countText(const EventGachaModel& gacha) {
    // A count below zero is shown as none: -1 gives "0枚", 12 gives "12枚".
    return engine::format("%d枚", std::max(gacha.getGachaItemCount(), 0));
}

}  // namespace

EventGachaScreen::~EventGachaScreen() {
    // The popup may outlive the screen by its closing animation.
    if (sale_) sale_->setDelegate(nullptr);
}

bool EventGachaScreen::initEventGachaScreen(VariantMap arguments, Navigator* scene, int shortageTag, int narratorSpot) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    shortageTag_ = shortageTag;
    narratorSpot_ = narratorSpot;
    setCommonLayerConfig(kCommonFrame);
    // The record is read before the background, whose picture it names.
    setEventGachaModel(stores::gachas()->getEventGachaModelByGachaID(getInt(getArguments(), "GachaID")));
    setBackground(recordPath(gacha_->getBackgroundImage()));
    return true;
}

std::string EventGachaScreen::recordPath(const std::string& name) {
    return "specialgacha/thumbnail/" + name;
}

BaseSprite* EventGachaScreen::recordSprite(const std::string& name) {
    return BaseSprite::create(recordPath(name), true);
}

std::string EventGachaScreen::titleText(const EventGachaModel& gacha) {
    if (gacha.getEnd() <= 0) return "";
    return CommonUtility::getDateFromTimestamp(gacha.getEnd(), CommonUtility::DateFormat::MonthDayWeekdayTime) + "まで";
}

BaseSprite* EventGachaScreen::makePlate() {
    BaseSprite* plate = recordSprite(gacha_->getLabelBackgroundImage());
    BaseLabel* next = boldLabel(24, gacha_rewards::nextDrawText(*gacha_));
    place(plate, next, plate->getContentSize().center());
    return plate;
}

KRTButton* EventGachaScreen::makeDrawButton() {
    KRTButton* button = makeButton(recordPath(gacha_->getGachaButtonImage()), [this] { didTapGachaBtn(); });
    // Decided once, when the button is built. refreshMedalCount may change the record later
    // without touching the button, so didTapGachaBtn checks the same conditions again.
    button->setTouchEnable(gacha_->isListed() && !gacha_->isCompleteGacha());
    if (BaseLabel* count = boldLabel(28, countText(*gacha_))) {
        count->setColor(FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
        // Added without a position, which arrange then gives it from the layout. The label is held
        // weakly, as it belongs to the button.
        medalCount_ = place(button, count, {});
        arrange(Parts::kPath, {{Parts::kCount, count}});
    }
    return button;
}

KRTButton* EventGachaScreen::makeButton(const std::string& image, std::function<void()> action) {
    auto* button = KRTButton::create(image);
    onTap(button, std::move(action));
    return button;
}

EventGachaScreen::MedalButtons EventGachaScreen::placeMedalButtons() {
    KRTButton* medal =
        place(this, makeButton("event_gacha/event_gacha_button_get_medal.png", [this] { didTapMedalBtn(); }), {});
    KRTButton* sale = place(
        this, makeButton("event_gacha/event_gacha_button_combined_sale.png", [this] { showCombinedSalePopup(); }), {});
    return {medal, sale};
}

void EventGachaScreen::refreshMedalCount() {
    // Looked up anew by the ID of the record held until now, so the count below comes from the
    // current one.
    setEventGachaModel(stores::gachas()->getEventGachaModelByGachaID(getGachaID()));
    if (medalCount_) medalCount_->setString(countText(*gacha_));
}

void EventGachaScreen::didTapGachaBtn() {
    // A draw under way, an unlisted gacha or a completed one ends the tap silently; only after
    // that is a gacha that cannot be played answered with the shortage popup.
    if (isDrawing_ || !gacha_->isListed() || gacha_->isCompleteGacha()) return;
    if (!gacha_->isPlayGacha()) return showPurchaseGachaMedalPopup();
    playGacha(getGachaID(), 1);
}

void EventGachaScreen::playGacha(int gachaId, int playCount) {
    // The draw and the requests that follow it go out in one batch, so a single success callback
    // covers them all before the production opens.
    VariantList batch{requests::drawEventGacha(gachaId, playCount)};
    for (const char* action : {action::kGetSpecialGacha, action::kGetPresent})
        batch.push_back(Request::getRequestParam(action));
    batch.push_back(requests::letters());
    for (const char* action : {action::kSpecialStory, action::kBadge, action::kItem})
        batch.push_back(Request::getRequestParam(action));
    // Lowered only when the batch is cancelled. After a success the screen is replaced, and the
    // flag stays up so that no tap in between draws again.
    isDrawing_ = true;
    const VariantMap next{{"GachaID", gachaId},
                          {"GachaProductionType", static_cast<int>(GachaDrawScreen::GachaProductionType::Event)}};
    send(std::move(batch), {.done = [this, next] { replaceLayer(LayerType::GachaProduction, next, false); },
                            .cancelled = [this] { isDrawing_ = false; }});
}

void EventGachaScreen::didTapMedalBtn() {
    // The screen goes along as delegate, and its showPurchaedItemPopup reads the medals again.
    ItemPopupManager::getInstance()->showPurchaseItemFlow(PurchaseItemPopupType::GachaMedal, nullptr, this);
}

void EventGachaScreen::showPurchaseGachaMedalPopup() {
    const std::string title = "ガチャメダルがないよ!";
    // The popup's height is worked out from the size of the layout's shortage spot and the title.
    EasyPopup* popup = EasyPopup::createByTemplate(
        Popup::templateHeight(spotRect(Parts::kPath, Parts::kShortage, {}).size, title), title);
    if (!popup) return;
    // popupRemoved knows the shortage popup by this tag.
    popup->setTag(shortageTag_);
    popup->setDelegate(this);
    // Neither button closes the popup: it waits under the sale or the purchase.
    onTap(popup->addLeftBtn(kSaleButton), [this] { showCombinedSalePopup(); });
    onTap(popup->addRightBtn(kMedalButton), [this] { didTapMedalBtn(); });
    if (auto* narrator =
            NarratorSprite::createWithSerif("\nお得なセット販売もあるみたいだな!\n\n", CharacterModel::kNarrator)) {
        // It hangs from about its position, between the title and the buttons.
        narrator->setPosition(spotRect(Parts::kPath, narratorSpot_, {}).origin);
        popup->addPart(narrator);
    }
    // Kept so that didTapEventGachaButton can close the popup from outside; the weak reference
    // does not prolong its life.
    shortagePopup_ = popup;
    popup->show();
}

void EventGachaScreen::didTapEventGachaButton() {
    if (shortagePopup_) shortagePopup_->hide();
}

void EventGachaScreen::popupRemoved(Popup* popup) {
    // The removal of a popup with another tag leaves the pointer to the shortage popup as it is.
    if (popup->getTag() == shortageTag_) shortagePopup_ = nullptr;
}

void EventGachaScreen::showCombinedSalePopup() {
    CombinedSalePopup* sale = CombinedSalePopup::createWithGachaID(getGachaID());
    if (!sale) return;
    // Held before it is shown, so that the screen can detach itself as delegate in its destructor;
    // combinedSalePopupClosed lets it go.
    setCombinedSalePopup(sale);
    sale->setDelegate(this);
    sale->setIsShowCombinedSalePopupTitle(false);
    sale->setCombinedSalePopupBackground(kSaleBackground);
    // A gacha without a sale has nothing to show.
    if (!sale->show()) setCombinedSalePopup(nullptr);
}
