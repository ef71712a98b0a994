/*
 * Shows what the last draw gave in a scrolling panel, with the controls for the next draw around
 * it. The draw is read from the data manager, turned into rewards for this gacha, and handed to
 * the row builders. The panel and its scroll view must stand in place before the rows are made,
 * because the rows need both the window and its world position. Both ways out replace this screen
 * with the gacha's top.
 */
#include "Layers/Gacha/LayerEventGachaResult.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/ModelManager.h"
#include "engine/ui/ScrollView.h"
#include "layouts/gacha/places.h"

namespace {

using Result = layout::gacha::EventResult;

}  // namespace

bool LayerEventGachaResult::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initEventGachaScreen(std::move(arguments), scene, kShortagePopupTag,
                              layout::gacha::EventGachaParts::kResultNarrator))
        return false;
    RefPtr<GachaPlayModel> draw = ModelManager::getInstance()->getGachaDataManager()->getGachaPlayModel();
    // Without a stored draw an empty one takes its place, so the rewards can be worked out below
    // without a special case.
    if (!draw) draw = engine::make<GachaPlayModel>();
    const RefList<GachaRareItemModel> rewards = gacha_rewards::eventRewardsOf(*getEventGachaModel(), *draw);

    BaseSprite* panel =
        place(this, BaseSprite::create("event_gacha/result/event_gacha_result_background_get_items.png", true), {});
    // The panel is arranged ahead of the other parts because the touch rectangle below is computed
    // from its position. The last arrange names it again, with the same spot and rect.
    arrange(Result::kPath, {{Result::kPanel, panel}}, getContentRect());
    const Size box = panel->getContentSize();
    const Size view = spotRect(Result::kPath, Result::kView, {{}, box}).size;
    auto* container = engine::make<engine::Layer>();
    auto* scroll = engine::ScrollView::create(view, container);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    arrange(Result::kPath, {{Result::kList, place(panel, scroll, {})}});
    // Has to be set before the rows are made: each row is given it as the window in which its
    // button works.
    scrollView_ = scroll;
    const Rect touchRect{panel->convertToWorldSpace(scroll->getPosition()), view};
    Node* list = rewards.empty() ? engine::make<engine::Layer>() : getGachaResultRareItemLayer(rewards, touchRect);
    const float headroom = spotRect(Result::kPath, Result::kHeadroom, {}).minY();
    // The headroom is added above the rows, which stand at the bottom of the container, so the top
    // row doesn't begin right at the window's edge.
    container->setContentSize({view.width, list->getContentSize().height + headroom});
    place(container, list, {0, 0}, anchor::kBottomLeft);
    // Opens at the top: with a view of 600, rows of 700 and a headroom of 40 the offset is -140.
    scroll->setContentOffset({0, view.height - container->getContentSize().height});
    arrange(Result::kPath,
            {{Result::kLabel,
              place(panel, BaseSprite::create("event_gacha/result/event_gacha_result_label_get_rare_items.png", true),
                    {})}});

    BaseSprite* plate = place(this, makePlate(), {});
    Node* drawButton = place(this, makeDrawButton(), {});
    const auto [medal, sale] = placeMedalButtons();
    KRTButton* back = place(
        this, makeButton("event_gacha/result/event_gacha_result_button_top.png", [this] { didTapBackToGachaTopBtn(); }),
        {});
    arrange(Result::kPath,
            {{Result::kPanel, panel},
             {Result::kPlate, plate},
             {Result::kDraw, drawButton},
             {Result::kMedal, medal},
             {Result::kSale, sale},
             {Result::kBack, back}},
            getContentRect());
    return true;
}

// The base class deals with the tap first, then this screen gives way to the top.
void LayerEventGachaResult::didTapEventGachaButton() {
    EventGachaScreen::didTapEventGachaButton();
    didTapBackToGachaTopBtn();
}

void LayerEventGachaResult::didTapBackToGachaTopBtn() {
    replaceLayer(LayerType::EventGacha, VariantMap{{"GachaID", getGachaID()}});
}
