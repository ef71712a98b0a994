#include "Layers/Item/UseItemResultPopup.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Shell/SceneMain.h"
#include "Layers/StoryFlow/Partner.h"
#include "Layers/StoryFlow/StoryController.h"
#include "layouts/item/use.h"

namespace {

using Type = UseItemPopupType;

namespace box = popups::itembox;

/// The button that each of these popups ends with.
constexpr int kResultButton = box::DidUseItemPopup::kOk;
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
    SceneMain* scene = SceneMain::getRunning();
    const auto eventId = item_popup::currentEventId();
    if (scene && eventId) scene->pushLayer(LayerType::ScenarioEventMiniGame, {{"scenario_event_id", *eventId}});
}

}  // namespace

bool UseItemResultPopup::init() {
    if (use_.isQueenDegree()) return makeDidUseFavorableItemPopup();
    if (use_.type == Type::Other) {
        return build<box::DidUseFeverItemPopup>({use_.item->getName()});
    }
    if (use_.isStamina() && use_.type != Type::Stamina) return makeDidUseStaminaRecoveryItemFromMiniGamePopup();
    return makeDidUseNormalItemPopup();
}

template <class Layout>
bool UseItemResultPopup::build(VariantList placeholders) {
    if (!initTemplateFor<Layout>("使用完了！")) return false;
    addByJSON(Layout::kPath, withPlaceholders(std::move(placeholders)));
    onTap(this, kResultButton, [this] { didTapUseCompleteFirstBtn(); });
    return true;
}

VariantList UseItemResultPopup::describeChange() const {
    return {use_.item->getName(), use_.getItemTypeString(), use_.from, use_.getCurrentValue(),
            use_.type == Type::StoryTicket ? "物語の続きが読めるようになったよ！" : ""};
}

bool UseItemResultPopup::makeDidUseNormalItemPopup() {
    if (!build<box::DidUseItemPopup>(describeChange())) return false;
    switch (use_.type) {
        case Type::StoryTicket: setButtonImage("read_story"); break;
        case Type::Stamina: setButtonImage("training"); break;
        case Type::GachaPoint: setButtonImage("gacha"); break;
        default: hideCloseButton();
    }
    return true;
}

bool UseItemResultPopup::makeDidUseStaminaRecoveryItemFromMiniGamePopup() {
    if (!build<box::DidUseStaminaRecoveryItemPopup>(describeChange())) return false;
    if (use_.type == Type::StaminaFromEventMiniGame) setButtonImage("back_makeup");
    closeOnTap(box::DidUseStaminaRecoveryItemPopup::kBuyMore,
               [this] { ItemPopupManager::getInstance()->showPurchaseItemFlow(buyMoreType_, useDelegate_); });
    return true;
}

bool UseItemResultPopup::makeDidUseFavorableItemPopup() {
    const ItemLv kind = use_.item->getLv1();
    const int gain = use_.getGain() * (kind == ItemLv::QueenDegreeBoth ? 2 : 1);
    if (!build<box::DidUseFavorableItem>({use_.item->getName(), getPartnerName(), getFavorableName(kind), gain})) {
        return false;
    }
    hideCloseButton();
    auto* gauge = FavorableStatusBar::create();
    gauge->setPosition(30, 240);
    addPart(gauge);
    return true;
}

void UseItemResultPopup::setButtonImage(const std::string& name) {
    const std::string path = "shop/item/shop_item_button_" + name + ".png";
    if (auto* button = findByTag<KRTButton>(this, kResultButton)) button->changeSprite(path, path, "");
}

void UseItemResultPopup::didTapUseCompleteFirstBtn() {
    if (useDelegate_) useDelegate_->didFinishConfirmUseItem(use_.item->getLv1(), use_.item->getLv2());
    if (use_.type == Type::StoryTicket) {
        StoryController::getInstance()->loadStoryFromServer();
    } else if (use_.type == Type::Other) {
        openEventMiniGame();
    } else if (useDelegate_ && use_.isStamina()) {
        useDelegate_->didTapMiniGameButton();
    } else if (useDelegate_ && use_.type == Type::GachaPoint) {
        useDelegate_->didTapGachaButton();
    }
    hide();
}
