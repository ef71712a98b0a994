/*
 * Builds the nodes that an information panel shows: item pages, picture pages, blank pages for the
 * early-clear buttons, and the title above them. Most parts are first added to their parent at the
 * origin and then moved by arrange to the spot that the layout file gives them. Pictures are
 * scaled by height to fit the space reserved for them. The functions keep nothing between calls;
 * what must live on, such as the title's label and words, is held by the page view's callback.
 */
#include "Layers/ScenarioEvent/Home/ItemInformationPages.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"
#include "layouts/event/home.h"

using engine::Node;

namespace {

using Panel = LayerScenarioEventItemInformation;
using PageLayout = layout::scenario_event::InformationPage;
using Parts = layout::scenario_event::InformationParts;

constexpr float kTitleFadeSeconds = 0.3f;

}  // namespace

// The page is the panel's size and is positioned by its middle, which is what
// setIgnoreAnchorPointForPosition(false) makes the anchor do. item sets its own page up the same
// way.
Node* ItemInformationPages::blank() {
    auto* page = Node::create();
    page->setContentSize(Panel::kSize);
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(anchor::kMiddle);
    return page;
}

// The layout's placeholders are filled in order, the item's name and then the button's words. The
// result is null when the layout cannot be made, but a page without a thumbnail or price holder is
// still returned.
Node* ItemInformationPages::item(const BaseItemModel& item, int price, const std::string& buttonText) {
    Node* page = UIGenerator::create(PageLayout::kPath, withPlaceholders({item.getName(), buttonText}));
    if (!page) return nullptr;
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(anchor::kMiddle);
    page->setTag(Panel::kPageTag);
    if (Node* holder = findByTag(page, PageLayout::kThumbnail)) {
        if (BaseSprite* thumbnail = item.getThumbnailImage(); thumbnail && thumbnail->getContentSize().height > 0) {
            // The thumbnail fills the holder's height: in a holder 100 high, a picture 200 high is
            // scaled by 0.5. The check above keeps a missing or flat picture from being used as a
            // divisor.
            thumbnail->setScale(holder->getContentSize().height / thumbnail->getContentSize().height);
            place(holder, thumbnail, {0, holder->getContentSize().height / 2}, anchor::kLeft);
        }
    }
    if (Node* frame = findByTag(page, PageLayout::kPrice)) {
        auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold),
                                               engine::format("%d", price), engine::TextHAlignment::Right);
        label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
        arrange(Parts::kPath, {{Parts::kPrice, place(frame, label, {})}});
    }
    return page;
}

// This works on a page made by item, whose layout has the thumbnail holder; on a page without that
// holder it does nothing. The plate is a child of the holder and the words a child of the plate,
// so they move together.
void ItemInformationPages::addDiscount(Node* page, const std::string& discount) {
    Node* holder = findByTag(page, PageLayout::kThumbnail);
    if (!holder) return;
    Node* plate =
        place(holder, BaseSprite::create("scenario_event/top/scenario_event_top_background_sale_label.png"), {});
    arrange(Parts::kPath, {{Parts::kDiscount, plate}});
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(18, FontUtils::FontType::Bold), discount);
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
    label->enableOutline(engine::color::kRed, 1);
    place(plate, label, plate->getContentSize().center());
}

// When the picture cannot be loaded the page comes back blank rather than null, so the caller
// still has a page to show.
Node* ItemInformationPages::picture(const std::string& path) {
    Node* page = blank();
    if (BaseSprite* image = BaseSprite::create(path); image && image->getContentSize().height > 0) {
        const Rect spot = spotRect(Parts::kPath, Parts::kAppeal, {{}, Panel::kSize});
        // One scale serves both directions, so the picture keeps its shape and its width may
        // differ from the spot's. It stands on the spot's bottom edge, centred across.
        image->setScale(spot.size.height / image->getContentSize().height);
        place(page, image, {spot.midX(), spot.minY()}, anchor::kBottom);
    }
    return page;
}

ItemInformationPages::EarlyClearButton ItemInformationPages::addEarlyClearButton(Node* page, bool isGold,
                                                                                 const std::string& picture) {
    auto* button = KRTButton::create(picture);
    // Both pointers of the empty result are null, and the caller must check the button before it
    // uses the label.
    if (!button) return {};
    // The button does not keep touches to itself, so what lies beneath it can receive them too.
    button->setSwallow(false);
    arrange(Parts::kPath, {{isGold ? Parts::kGoldReward : Parts::kSilverReward, place(page, button, {})}});
    // The label starts empty because its words depend on the reward's record, which the caller
    // applies afterwards.
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "");
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Brown));
    arrange(Parts::kPath, {{Parts::kRewardWords, place(button, label, {})}});
    return {button, label};
}

// The titles run parallel to the view's pages, title 0 for page 0, and there must be at least one
// because the first is shown at once.
void ItemInformationPages::addTitle(Node* panel, CustomPageView* view, const std::string& plate, bool isFirstStyle,
                                    std::vector<std::string> titles) {
    auto* sprite = BaseSprite::create(plate);
    // Without its plate the title is left out altogether, and the view gets no callback.
    if (!sprite) return;
    // The first style's plate stands a little lower, and its words start further left.
    arrange(Parts::kPath, {{isFirstStyle ? Parts::kFirstPlate : Parts::kSecondPlate, place(panel, sprite, {})}});
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold), titles.front());
    // The event's first plate is pale, and needs dark words.
    label->setTextColor(
        FontUtils::getFontColor(isFirstStyle ? FontUtils::FontColor::DarkBrown : FontUtils::FontColor::White));
    arrange(Parts::kPath, {{isFirstStyle ? Parts::kFirstTitle : Parts::kSecondTitle, place(sprite, label, {})}});
    // The callback holds its own reference to the label and owns the titles, since it runs long
    // after this function has returned. The move is the last use of `titles` here.
    view->setDidChangePageCallback([label = RefPtr<BaseLabel>(label), titles = std::move(titles)](long page) {
        // With three titles, pages 0 to 2 change the words, and any other number leaves them as
        // they are.
        if (page < 0 || page >= std::ssize(titles)) return;
        namespace act = engine::act;
        // A quick second page change would otherwise leave the first fade running, and its late
        // call could put the older title back.
        label->stopAllActions();
        // The words are swapped between the two fades, while the label is invisible. The action
        // has its own copy of the text, so it does not depend on the callback's list.
        label->runAction(act::sequence({act::fadeOut(kTitleFadeSeconds),
                                        act::call([label, text = titles[page]] { label->setString(text); }),
                                        act::fadeIn(kTitleFadeSeconds)}));
    });
}
