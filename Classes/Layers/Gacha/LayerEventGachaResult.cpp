#include "Layers/Gacha/LayerEventGachaResult.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/ModelManager.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kDesignHeight = 850;
constexpr float kNarratorX = 286;
/// Above the highest row, besides the gap that the list keeps there.
constexpr float kHeadroom = 65;

}  // namespace

bool LayerEventGachaResult::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initEventGachaScreen(std::move(arguments), scene, kShortagePopupTag, kNarratorX)) return false;
    RefPtr<GachaPlayModel> draw = ModelManager::getInstance()->getGachaDataManager()->getGachaPlayModel();
    if (!draw) draw = engine::make<GachaPlayModel>();
    const RefList<GachaRareItemModel> rewards = gacha_rewards::eventRewardsOf(*getEventGachaModel(), *draw);

    const Rect content = getContentRect();
    const float margin = (content.size.height - kDesignHeight) / 2;
    BaseSprite* panel =
        place(this, BaseSprite::create("event_gacha/result/event_gacha_result_background_get_items.png", true),
              {content.midX(), content.maxY() - margin}, anchor::kTop);
    const Size box = panel->getContentSize();
    const Size view{box.width - 30, box.height - 30};
    auto* container = engine::make<engine::Layer>();
    auto* scroll = engine::ScrollView::create(view, container);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    place(panel, scroll, {15, 20}, anchor::kBottomLeft);
    scrollView_ = scroll;
    const Rect touchRect{panel->convertToWorldSpace(scroll->getPosition()), view};
    Node* list = rewards.empty() ? engine::make<engine::Layer>() : getGachaResultRareItemLayer(rewards, touchRect);
    container->setContentSize({view.width, list->getContentSize().height + kHeadroom});
    place(container, list, {0, 0}, anchor::kBottomLeft);
    scroll->setContentOffset({0, view.height - container->getContentSize().height});
    place(panel, BaseSprite::create("event_gacha/result/event_gacha_result_label_get_rare_items.png", true),
          {box.width / 2, box.height - 5}, anchor::kTop);

    const float panelBottom = panel->getPositionY() - box.height;
    BaseSprite* plate = place(this, makePlate(), {panel->getPositionX(), panelBottom}, anchor::kTop);
    const float plateBottom = plate->getPositionY() - plate->getContentSize().height;
    place(this, makeDrawButton(), {content.maxX(), panelBottom + 5}, anchor::kTopRight);
    KRTButton* medal =
        place(this, makeButton("event_gacha/event_gacha_button_get_medal.png", [this] { didTapMedalBtn(); }),
              {50, plateBottom}, anchor::kTopLeft);
    place(this, makeButton("event_gacha/event_gacha_button_combined_sale.png", [this] { showCombinedSalePopup(); }),
          {medal->getPositionX() + medal->getContentSize().width + 5, plateBottom}, anchor::kTopLeft);
    place(this,
          makeButton("event_gacha/result/event_gacha_result_button_top.png", [this] { didTapBackToGachaTopBtn(); }),
          {230, medal->getPositionY() - medal->getContentSize().height - 10}, anchor::kTop);
    return true;
}

void LayerEventGachaResult::didTapEventGachaButton() {
    EventGachaScreen::didTapEventGachaButton();
    didTapBackToGachaTopBtn();
}

void LayerEventGachaResult::didTapBackToGachaTopBtn() {
    replaceLayer(LayerType::EventGacha, VariantMap{{"GachaID", getGachaID()}});
}
