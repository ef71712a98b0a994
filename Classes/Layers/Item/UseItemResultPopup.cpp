/*
 * Sorts a finished use into one of four results, builds the popup layout of that result and wires
 * up its closing button. `resultOf` makes the choice both for `init`, which builds the popup, and
 * for `picturesOf`, which names the pictures beforehand, so the two stay in step. The button set
 * up in `build` ends in `didTapUseCompleteFirstBtn`, which tells the delegate and then leads on by
 * the type of the use. The way on from a story ticket is one function shared by these popups, and
 * has to be installed before the tap.
 */
#include "Layers/Item/UseItemResultPopup.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Shared/Partner.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "layouts/item/use.h"

namespace {

using Type = UseItemPopupType;

namespace box = popups::itembox;

// Built on the first call, so it can be installed at any point of the start-up. It stays empty
// until then, and the tap handler tests for that.
std::function<void()>& readOnStory() {
    static std::function<void()> readOn;
    return readOn;
}

/// The button that each of these popups ends with.
constexpr int kResultButton = box::DidUseItemPopup::kOk;
// `build` puts its handler on `kResultButton` whatever the layout, so the four layouts must give
// that button the same tag.
static_assert(box::DidUseStaminaRecoveryItemPopup::kTraining == kResultButton &&
              box::DidUseFavorableItem::kOk == kResultButton && box::DidUseFeverItemPopup::kMakeup == kResultButton);

const char* getFavorableName(ItemLv kind) {
    switch (kind) {
        case ItemLv::QueenDegreeA: return "プリティクイーン度";
        case ItemLv::QueenDegreeB: return "ロイヤルクイーン度";
        default: return "クイーン度";
    }
}

void openEventMiniGame() {
    // Without a navigator or a current event nothing is pushed, and the popup just closes.
    Navigator* scene = ItemPopupManager::scenes().get();
    const auto eventId = item_popup::currentEventId();
    if (scene && eventId) scene->pushLayer(LayerType::ScenarioEventMiniGame, {{"scenario_event_id", *eventId}});
}

std::string resultButton(const char* name) {
    return engine::format("shop/item/shop_item_button_%s.png", name);
}

/// Which of the popups tells of a use.
enum class Result { Favorable, Fever, StaminaInMiniGame, Normal };

Result resultOf(const ItemUse& use) {
    if (use.isQueenDegree()) return Result::Favorable;
    if (use.type == Type::Other) return Result::Fever;
    // Plain `Stamina` falls through to the normal result; the stamina types of the mini games get
    // the layout with a second button.
    if (use.isStamina() && use.type != Type::Stamina) return Result::StaminaInMiniGame;
    return Result::Normal;
}

}  // namespace

bool UseItemResultPopup::init() {
    switch (resultOf(use_)) {
        case Result::Favorable: return makeDidUseFavorableItemPopup();
        case Result::Fever: return build<box::DidUseFeverItemPopup>({use_.item->getName()});
        case Result::StaminaInMiniGame: return makeDidUseStaminaRecoveryItemFromMiniGamePopup();
        case Result::Normal: return makeDidUseNormalItemPopup();
    }
    return false;
}

void UseItemResultPopup::setReadOnStory(std::function<void()> readOn) {
    readOnStory() = std::move(readOn);
}

std::vector<std::string> UseItemResultPopup::picturesOf(const ItemUse& use) {
    const auto layout = [&] {
        switch (resultOf(use)) {
            case Result::Favorable: return box::DidUseFavorableItem::kPath;
            case Result::Fever: return box::DidUseFeverItemPopup::kPath;
            case Result::StaminaInMiniGame: return box::DidUseStaminaRecoveryItemPopup::kPath;
            case Result::Normal: break;
        }
        return box::DidUseItemPopup::kPath;
    };
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(layout());
    // Adds the picture that `setButtonImage` will swap in, which the layout does not name. A
    // `GachaPoint` use gives the pictures of `DidUseItemPopup` and then
    // `shop/item/shop_item_button_gacha.png`.
    if (std::string button = buttonPicture(use); !button.empty()) pictures.push_back(std::move(button));
    return pictures;
}

template <class Layout>
bool UseItemResultPopup::build(VariantList placeholders) {
    if (!initTemplateFor<Layout>("使用完了！")) return false;
    addByJSON(Layout::kPath, withPlaceholders(std::move(placeholders)));
    onTap(this, kResultButton, [this] { didTapUseCompleteFirstBtn(); });
    return true;
}

VariantList UseItemResultPopup::describeChange() const {
    // The order is that of the placeholders, and two layouts share it. The last text is passed
    // even when empty, so the count stays at five.
    return {use_.item->getName(), use_.getItemTypeString(), use_.from, use_.getCurrentValue(),
            use_.type == Type::StoryTicket ? "物語の続きが読めるようになったよ！" : ""};
}

std::string UseItemResultPopup::buttonPicture(const ItemUse& use) {
    // An empty path means that the layout's own button picture stays. For a normal result it also
    // decides whether the close button is hidden.
    const Result result = resultOf(use);
    if (result == Result::Favorable || result == Result::Fever) return {};
    if (result == Result::StaminaInMiniGame) {
        return use.type == Type::StaminaFromEventMiniGame ? resultButton("back_makeup") : "";
    }
    switch (use.type) {
        case Type::StoryTicket: return resultButton("read_story");
        case Type::Stamina: return resultButton("training");
        case Type::GachaPoint: return resultButton("gacha");
        default: return {};
    }
}

bool UseItemResultPopup::makeDidUseNormalItemPopup() {
    if (!build<box::DidUseItemPopup>(describeChange())) return false;
    const std::string button = buttonPicture(use_);
    // With a picture of its own the button leads elsewhere, so the close button stays as a way to
    // decline. Without one the button only closes the popup, and a second way to close it is not
    // needed.
    button.empty() ? hideCloseButton() : setButtonImage(button);
    return true;
}

bool UseItemResultPopup::makeDidUseStaminaRecoveryItemFromMiniGamePopup() {
    if (!build<box::DidUseStaminaRecoveryItemPopup>(describeChange())) return false;
    if (const std::string button = buttonPicture(use_); !button.empty()) setButtonImage(button);
    closeOnTap(box::DidUseStaminaRecoveryItemPopup::kBuyMore,
               [this] { ItemPopupManager::getInstance()->showPurchaseItemFlow(buyMoreType_, useDelegate_); });
    return true;
}

bool UseItemResultPopup::makeDidUseFavorableItemPopup() {
    const ItemLv kind = use_.item->getLv1();
    // An item that raises both degrees shows twice its gain: 30 is told as 60.
    const int gain = use_.getGain() * (kind == ItemLv::QueenDegreeBoth ? 2 : 1);
    if (!build<box::DidUseFavorableItem>({use_.item->getName(), getPartnerName(), getFavorableName(kind), gain})) {
        return false;
    }
    hideCloseButton();
    auto* gauge = FavorableStatusBar::create();
    gauge->setPosition(item_popup::spotIn(box::DidUseFavorableItem::kPath, box::DidUseFavorableItem::kGauge));
    addPart(gauge);
    return true;
}

void UseItemResultPopup::setButtonImage(const std::string& path) {
    if (auto* button = findByTag<KRTButton>(this, kResultButton)) button->changeSprite(path, path, "");
}

void UseItemResultPopup::didTapUseCompleteFirstBtn() {
    // The delegate hears of the finished use first, whatever the type, and only then of the place
    // to go to. It is held weakly, so the branches test it again after this call. `hide` comes
    // last because the steps before it still read the members.
    if (useDelegate_) useDelegate_->didFinishConfirmUseItem(use_.item->getLv1(), use_.item->getLv2());
    if (use_.type == Type::StoryTicket) {
        if (readOnStory()) readOnStory()();
    } else if (use_.type == Type::Other) {
        openEventMiniGame();
    } else if (useDelegate_ && use_.isStamina()) {
        useDelegate_->didTapMiniGameButton();
    } else if (useDelegate_ && use_.type == Type::GachaPoint) {
        useDelegate_->didTapGachaButton();
    }
    hide();
}
