/*
 * Holds what the event's shops have in common: the list of their frame pictures, the head with
 * title, ribbon and back button, the loading, and the empty page of a pager. In loading, the
 * answers come first, then the pictures named from them, and only then is the shop built.
 */
#include "Layers/ScenarioEvent/Shop/EventShopParts.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/event/places.h"

std::vector<std::string> shopHeadPictures(const ScenarioEventCommonModel& common, const std::string& titlePicture) {
    return {titlePicture, common.getFrameTop(), common.getFrameBottom(), common.getLabelBackground1(),
            common.getLabelBackground2()};
}

ShopHeader addShopHeader(BaseLayerMain* screen, const std::string& titlePicture, const std::string& name,
                         const std::string& layout) {
    using Header = layout::event::ShopHeader;
    using Epilogue = layout::event::EpilogueHeader;
    using Lower = layout::event::SetSaleHeader;
    // The code below reads the tags through Header whichever layout path it is given, so the three
    // layouts must number these four parts alike. A layout that drifted apart would stop the build
    // here instead of putting a part in the wrong place.
    static_assert(Header::kTitle == Lower::kTitle && Header::kBar == Lower::kBar && Header::kBack == Lower::kBack &&
                  Header::kName == Lower::kName && Header::kTitle == Epilogue::kTitle &&
                  Header::kBar == Epilogue::kBar && Header::kBack == Epilogue::kBack &&
                  Header::kName == Epilogue::kName);
    ShopHeader header;
    // The title is made by hand, as its picture belongs to the event, and takes from the layout
    // only its place.
    header.title = place(screen, BaseSprite::create(titlePicture), {});
    arrange(layout, {{Header::kTitle, header.title}}, screen->getContentRect());
    // The ribbon, and the way back over its left end.
    engine::Node* parts = addLayoutIn(screen, layout, screen->getContentRect());
    // Either part may be null in the returned head, so a caller has to test back before giving it
    // a callback.
    header.bar = findByTag<BaseSprite>(parts, Header::kBar);
    header.back = findByTag<KRTButton>(parts, Header::kBack);
    if (header.bar) {
        BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), name);
        if (label) {
            label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
            arrange(layout, {{Header::kName, place(header.bar, label, {})}});
        }
    }
    return header;
}

void loadEventShop(BaseLayerMain* screen, int eventId, std::initializer_list<const char*> actions,
                   std::function<std::vector<std::string>()> pictures, std::function<void()> done) {
    VariantList batch;
    // The actions are sent together with the set sales as one batch, so a single done covers them
    // all.
    requests::appendInEvent(batch, actions, eventId);
    batch.push_back(Request::getRequestParam(action::kCombinedsaleList));
    sendBatch(screen, std::move(batch),
              {.done =
                   [screen, pictures = std::move(pictures), done = std::move(done)] {
                       // The names are asked for only here, not when the batch is sent, since they
                       // may depend on what the answers brought.
                       screen->prefetchPictures(pictures(),
                                                [screen, done] { screen->buildOutOfSight(done, LoadingType::Normal); });
                   },
               .dialog = ErrorDialog::RetryOnly,
               .overlay = false});
}

engine::Node* newPage(Size size) {
    auto* page = engine::Node::create();
    // With the anchor respected and in the middle, the position given to a page is that of its
    // centre, while its children still count from its bottom left corner.
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(anchor::kMiddle);
    page->setContentSize(size);
    return page;
}
