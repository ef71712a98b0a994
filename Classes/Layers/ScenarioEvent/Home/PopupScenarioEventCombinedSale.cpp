/*
 * Turns a list of sets into pages inside the popup's content layer. One page is placed directly,
 * while several are each wrapped in a holder and handed to a page view with dots and arrows. Each
 * page is given this popup, so that it can report a purchase or close the offer.
 */
#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "Layers/ScenarioEvent/Home/PageScenarioEventCombinedSale.h"
#include "layouts/event/home.h"

namespace {

using Layout = layout::scenario_event::CombinedSalePopup;
constexpr float kArrowScale = 0.5f;

}  // namespace

bool PopupScenarioEventCombinedSale::initByAvatarItemIDs(const RefList<CombinedSaleItemModel>& sets,
                                                         ScenarioEventCommonModel* common, int startPage,
                                                         Navigator* scene) {
    if (!initTemplateFor<Layout>("今のあなたにおすすめ!")) return false;
    engine::Node* area = getContentLayer();
    // With no sets the popup still opens, showing just its frame and title.
    if (sets.empty() || !area) return true;
    std::vector<PageScenarioEventCombinedSale*> pages;
    for (CombinedSaleItemModel* set : sets) {
        // A set whose page can't be built is left out, and the rest are still offered.
        if (auto* page = PageScenarioEventCombinedSale::createByAvatarItemID(set, common, scene)) {
            page->setPopupCombinedSale(this);
            pages.push_back(page);
        }
    }
    if (pages.size() == 1) {
        arrange(Layout::kPath, {{Layout::kPage, place(area, pages.front(), {})}});
        return true;
    }
    engine::Node::Children nodes;
    for (PageScenarioEventCombinedSale* page : pages) {
        // The page view turns whole areas, so each holder is as large as the content area and the
        // smaller page is arranged inside it at the same spot a single page would take.
        auto* holder = engine::Node::create();
        holder->setContentSize(area->getContentSize());
        holder->setAnchorPoint(anchor::kMiddle);
        arrange(Layout::kPath, {{Layout::kPage, place(holder, page, {})}});
        nodes.push_back(holder);
    }
    CustomPageView* view = CustomPageView::create(area->getContentSize(), area->getContentSize(), nodes, startPage);
    if (!view) return true;
    view->setIsShowDot(true);
    view->setArrorwsScale(kArrowScale);
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    arrange(Layout::kPath, {{Layout::kPages, place(area, view, {})}});
    return true;
}
