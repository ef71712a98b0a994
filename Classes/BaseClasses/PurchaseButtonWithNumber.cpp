/*
 * Builds a node around a button layout whose blanks are filled by position: a caption, a picture
 * and then the price. The type picks the first two.
 */
#include "BaseClasses/PurchaseButtonWithNumber.h"

#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "UtilClasses/Print.h"
#include "layouts/common/common.h"

PurchaseButtonWithNumber* PurchaseButtonWithNumber::create(PurchaseButtonWithNumberType type, int number) {
    return engine::makeWith<PurchaseButtonWithNumber>(&PurchaseButtonWithNumber::init, type, number);
}

bool PurchaseButtonWithNumber::init(PurchaseButtonWithNumberType type, int number) {
    if (!Node::init()) return false;
    VariantList placeholders;
    if (type == PurchaseButtonWithNumberType::Point) {
        placeholders = {"ポイントで購入", "story/avatarCheck/point.png"};
    } else if (type == PurchaseButtonWithNumberType::Coin) {
        placeholders = {"ブランで購入", "story/avatarCheck/coin.png"};
    } else {
        Print::error("予想外タイプ");
    }
    // The price goes in last: a Coin item with number 300 gives its caption, the coin picture and
    // 300.
    placeholders.emplace_back(number);

    using Layout = layout::shop::avatar::PurchaseButtonWithPrice;
    auto* layout = UIGenerator::create(Layout::kPath, withPlaceholders(std::move(placeholders)));
    addChild(layout);
    // A plain pointer into the layout, which this node keeps alive as its child.
    button_ = layout->getChildByTag<NinePatchTouchableSprite>(Layout::kButton);
    return true;
}
