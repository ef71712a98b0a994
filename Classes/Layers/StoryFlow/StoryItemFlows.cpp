// Where the story hands over to the item popups: no ticket left, too little queen degree.
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "layouts/story_flow/story_flow.h"

// With no ticket item owned, the use flow of the item manager takes over at once and no delegate
// is told of its outcome. Otherwise the popup offers using a ticket or buying one.
void StoryController::inSufficientTicketFlow() {
    if (ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv(ItemLv::StoryTicket).empty())
        return ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::StoryTicket, nullptr);

    using Layout = layout::story_flow::TicketShortage;
    auto* popup = ColumnPopup::open<Layout>("ストーリーチケットを\n持っていません");
    popup->showCloseButton();
    popup->hangGuide("チケットは毎朝5時に無料で5枚回復するらしい。チケットを使えば、すぐに続きが読めるみたいだな");
    popup->hang(Layout::kNotice)->hangRow({Layout::kUseTicket, Layout::kBuyTicket});
    // Both handlers are passed by bare name, which works because they are static members, so
    // neither may come to rely on the controller's state.
    popup->closeOnTap(Layout::kUseTicket, useTicket);
    popup->closeOnTap(Layout::kBuyTicket, buyTicket);
}

// The cast yields null when the current screen is no delegate, and the flow then starts without
// one.
void StoryController::useTicket() {
    ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::StoryTicket,
                                                     dynamic_cast<UseItemPopupDelegate*>(getCurrentScreen()));
}

void StoryController::buyTicket() {
    ItemPopupManager::getInstance()->showPurchaseItemFlow(PurchaseItemPopupType::StoryTicket);
}

// The confirm setting lives on the shared manager, so it is made before the flow starts.
void MissionPopupManager::UseFavorableItem(bool withDelegate) {
    ItemPopupManager* items = ItemPopupManager::getInstance();
    items->setIsShowConfirmPopup();
    items->showUseItemFlow(ItemLv::QueenDegreeBoth, withDelegate ? this : nullptr);
}
