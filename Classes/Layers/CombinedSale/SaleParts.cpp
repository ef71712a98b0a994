#include "Layers/CombinedSale/SaleParts.h"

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
#include "layouts/sale/sale.h"

namespace sale_parts {

namespace {

using Purchased = popups::shop::ShopDidPurchaseSingleItemAndPresent;

}  // namespace

engine::Node* addSampleTitle(Popup* popup, const std::string& title) {
    BaseLabel* ribbon = popup->getTitleLabel();
    engine::Node* parent = ribbon ? ribbon->getParent() : popup->getContentLayer();
    auto* node = engine::Node::create();
    std::vector<std::string> lines = CommonUtility::split(title, "\n");
    std::erase(lines, "");
    if (lines.size() > 2) lines.resize(2);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto* line = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold), lines[index],
                                              engine::TextHAlignment::Center);
        line->setPosition(0, lines.size() == 2 && index == 0 ? 25 : 0);
        node->addChild(line);
    }
    node->setAnchorPoint(anchor::kTop);
    node->setPosition(ribbon ? ribbon->getPosition() + Vec2(0, lines.size() == 2 ? -12 : 0) : Vec2{});
    parent->addChild(node, 1);
    node->setVisible(false);
    return node;
}

Popup* openPurchasedPopup(int height, const std::string& title, const std::string& layout, const BaseItemModel* item,
                          VariantList placeholders) {
    Popup* popup = Popup::createByTemplate(height, title, Popup::kStandardWidth);
    if (!popup) return nullptr;
    popup->addPart(UIGenerator::create(layout, withPlaceholders(std::move(placeholders))));
    if (engine::Node* box = findByTag(popup, Purchased::kBox)) {
        engine::Node* icon = item->getThumbnailImage();
        const Size size = icon->getContentSize();
        icon->setPosition(size.width / 2 + 50, size.height / 2 + 150);
        box->addChild(icon);
    }
    popup->show();
    return popup;
}

Popup* openPurchasedPopup(const BaseItemModel* item, VariantList placeholders) {
    constexpr int kHeight = 530;
    return openPurchasedPopup(kHeight, engine::format("%sを購入しました", item->getName().c_str()), Purchased::kPath,
                              item, std::move(placeholders));
}

RefPtr<ShopItemBaseModel> buy(const SaleSetModel* set, PopupDelegate* delegate) {
    RefPtr<ShopItemBaseModel> item = ShopItemBaseModel::create(set);
    if (PurchaseSingleItemPopup* popup = PurchaseSingleItemPopup::create(item)) {
        popup->setDelegate(delegate);
        popup->show();
    }
    return item;
}

void addPointPrice(engine::Node* parent, Vec2 corner, int price) {
    engine::Node* frame =
        place(parent, BaseSprite::create("common/status/common_status_frame_point.png"), corner, anchor::kBottomRight);
    const Size size = frame->getContentSize();
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(21, FontUtils::FontType::Bold), std::to_string(price),
                                           engine::TextHAlignment::Right);
    label->setColor(FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
    place(frame, label, {size.width - 15, size.height / 2 - 3}, anchor::kRight);
}

void onPresentBox(Popup* popup, std::function<void()> action) {
    onTap(findByTag(popup, Purchased::kBox), Purchased::kPresentBox, std::move(action));
}

}  // namespace sale_parts
