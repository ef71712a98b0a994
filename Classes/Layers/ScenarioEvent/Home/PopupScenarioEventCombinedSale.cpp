#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"

#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "Layers/ScenarioEvent/Home/PageScenarioEventCombinedSale.h"

namespace {

constexpr int kHeight = 890;
constexpr float kArrowScale = 0.5f;

}  // namespace

bool PopupScenarioEventCombinedSale::initByAvatarItemIDs(const RefList<CombinedSaleItemModel>& sets,
                                                         ScenarioEventCommonModel* common, int startPage) {
    if (!initByTemplate(kHeight, "今のあなたにおすすめ!")) return false;
    engine::Node* area = getContentLayer();
    if (sets.empty() || !area) return true;
    std::vector<PageScenarioEventCombinedSale*> pages;
    for (CombinedSaleItemModel* set : sets) {
        if (auto* page = PageScenarioEventCombinedSale::createByAvatarItemID(set, common)) {
            page->setPopupCombinedSale(this);
            pages.push_back(page);
        }
    }
    if (pages.size() == 1) {
        place(area, pages.front(), {area->getContentSize().width / 2, 0}, anchor::kBottom);
        return true;
    }
    engine::Node::Children nodes;
    for (PageScenarioEventCombinedSale* page : pages) {
        auto* holder = engine::Node::create();
        holder->setContentSize(area->getContentSize());
        holder->setAnchorPoint(anchor::kMiddle);
        place(holder, page, {area->getContentSize().width / 2, 0}, anchor::kBottom);
        nodes.push_back(holder);
    }
    CustomPageView* view = CustomPageView::create(area->getContentSize(), area->getContentSize(), nodes, startPage);
    if (!view) return true;
    view->setIsShowDot(true);
    view->setArrorwsScale(kArrowScale);
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    place(area, view, {0, 0}, anchor::kBottomLeft);
    return true;
}
