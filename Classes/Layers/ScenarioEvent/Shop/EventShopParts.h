#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseLayerMain;
class ScenarioEventCommonModel;
class BaseSprite;
class KRTButton;

/// The head that the event's shops share: the title picture at the top, and under it a back button on the left and
/// the ribbon with the shop's name on the right.
struct ShopHeader {
    BaseSprite* title = nullptr;
    KRTButton* back = nullptr;
    BaseSprite* bar = nullptr;
};

/// Built from `layout`, the shop's header layout (`layout::event::ShopHeader` or one with the same tags), which holds
/// the ribbon and the back button and says how high they stand; the title shows `titlePicture` of the event.
ShopHeader addShopHeader(BaseLayerMain* screen, const std::string& titlePicture, const std::string& name,
                         const std::string& layout);

/// Loads what a shop of the event shows: `actions` of the event, then the set sales, and then the pictures that
/// `pictures` names once the answers are in, which are decoded on a worker thread. The shop waits under its loading
/// overlay, which a failure leaves up with a dialog that only retries; `done` builds the shop under it, and what it
/// adds shows a frame later, as the overlay goes (`BaseLayerMain::buildOutOfSight`).
void loadEventShop(BaseLayerMain* screen, int eventId, std::initializer_list<const char*> actions,
                   std::function<std::vector<std::string>()> pictures, std::function<void()> done);
/// The event's pictures that the head and the frames of a shop with that title show; its header layout names the rest.
std::vector<std::string> shopHeadPictures(const ScenarioEventCommonModel& common, const std::string& titlePicture);

/// An empty page of a pager, as large as its pages, which hangs its parts from its bottom left.
engine::Node* newPage(Size size);
