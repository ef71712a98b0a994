/*
 * Builds the popup pieces that several sale screens share: the title over a sample, the notice
 * after a purchase, a price frame and the start of a purchase. The popups take their content from
 * layouts, whose spots and tags say where the pictures, labels and buttons go. No state is kept
 * here: whoever calls holds on to the popup or to the item being bought. The notice has to be open
 * before onPresentBox can wire its button, which is looked up by tag inside it.
 */
#include "Layers/CombinedSale/SaleParts.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/sale/places.h"
#include "layouts/sale/sale.h"

namespace sale_parts {

namespace {

using Purchased = popups::shop::ShopDidPurchaseSingleItemAndPresent;
// The icon is put at this one spot number whichever layout the caller names, so both layouts must
// give it the same number.
static_assert(Purchased::kIcon == popups::shop::ShopDidPurchaseSingleItem::kIcon);
using SampleTitle = layout::sale::SampleTitle;
using PointPrice = layout::sale::PointPrice;

}  // namespace

engine::Node* addSampleTitle(Popup* popup, const std::string& title) {
    BaseLabel* ribbon = popup->getTitleLabel();
    // A popup without a title label takes the node in its content layer instead, at the origin.
    engine::Node* parent = ribbon ? ribbon->getParent() : popup->getContentLayer();
    auto* node = engine::Node::create();
    std::vector<std::string> lines = CommonUtility::split(title, "\n");
    // Blank lines go before the cut to two, so "A\n\nB" shows A and B, and a trailing line break
    // does not make a title count as two lines.
    std::erase(lines, "");
    if (lines.size() > 2) lines.resize(2);
    const bool isTwoLines = lines.size() == 2;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto* line = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold), lines[index],
                                              engine::TextHAlignment::Center);
        // Only the first of two lines is moved to its own spot; the second, like a single line,
        // stays at the node's origin.
        if (isTwoLines && index == 0)
            line->setPosition(spotRect(SampleTitle::kPath, SampleTitle::kFirstLine, {}).origin);
        node->addChild(line);
    }
    node->setAnchorPoint(anchor::kTop);
    const Vec2 lift = isTwoLines ? spotRect(SampleTitle::kPath, SampleTitle::kLift, {}).origin : Vec2{};
    node->setPosition(ribbon ? ribbon->getPosition() + lift : Vec2{});
    parent->addChild(node, 1);
    // It starts hidden, and the caller has to show it together with the sample.
    node->setVisible(false);
    return node;
}

Popup* openPurchasedPopup(int height, const std::string& title, const std::string& layout, const BaseItemModel* item,
                          VariantList placeholders) {
    Popup* popup = Popup::createByTemplate(height, title, Popup::kStandardWidth);
    if (!popup) return nullptr;
    popup->addPart(UIGenerator::create(layout, withPlaceholders(std::move(placeholders))));
    putInPlace(popup, Purchased::kIcon, item->getThumbnailImage());
    popup->show();
    return popup;
}

Popup* openPurchasedPopup(const BaseItemModel* item, VariantList placeholders) {
    // The height depends on the title as well as on the layout, so the title is made first and
    // serves both.
    const std::string title = engine::format("%sを購入しました", item->getName().c_str());
    return openPurchasedPopup(Popup::templateHeight(Purchased::kSize, title), title, Purchased::kPath, item,
                              std::move(placeholders));
}

RefPtr<ShopItemBaseModel> buy(const SaleSetModel* set, PopupDelegate* delegate) {
    // The item is returned even when no popup could be made, and the delegate is set before the
    // popup is shown.
    RefPtr<ShopItemBaseModel> item = ShopItemBaseModel::create(set);
    if (PurchaseSingleItemPopup* popup = PurchaseSingleItemPopup::create(item)) {
        popup->setDelegate(delegate);
        popup->show();
    }
    return item;
}

void addPointPrice(engine::Node* parent, const std::string& layout, int spot, int price) {
    engine::Node* frame = place(parent, BaseSprite::create("common/status/common_status_frame_point.png"), {});
    // The frame is moved to its spot in the given layout, while the label below is placed inside
    // the frame and so moves with it.
    arrange(layout, {{spot, frame}});
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(21, FontUtils::FontType::Bold), std::to_string(price),
                                           engine::TextHAlignment::Right);
    label->setColor(FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
    arrange(PointPrice::kPath, {{PointPrice::kPrice, place(frame, label, {})}});
}

void onPresentBox(Popup* popup, std::function<void()> action) {
    onTap(findByTag(popup, Purchased::kBox), Purchased::kPresentBox, std::move(action));
}

}  // namespace sale_parts
