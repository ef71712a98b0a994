#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseItemModel;
class BaseLabel;
class CustomPageView;
class KRTButton;

/// The look of the item information panel's pages and of its title plate: the panel fills them from the stores and
/// binds their buttons.
class ItemInformationPages {
public:
    /// An empty page of the panel's size.
    static engine::Node* blank();
    /// An item's page, from its layout: thumbnail, name, price and a button that says `buttonText`. Null if the layout
    /// cannot be read.
    static engine::Node* item(const BaseItemModel& item, int price, const std::string& buttonText);
    /// The label of a sale, over the thumbnail of an item's page.
    static void addDiscount(engine::Node* page, const std::string& discount);
    /// A page of one appeal picture, as high as the page allows.
    static engine::Node* picture(const std::string& path);

    struct EarlyClearButton {
        KRTButton* button = nullptr;
        /// Its words: the time left, or how the reward stands.
        BaseLabel* label = nullptr;
    };
    /// An early-clear reward in its corner of `page`, the gold one on the left. Empty if the picture is missing.
    static EarlyClearButton addEarlyClearButton(engine::Node* page, bool isGold, const std::string& picture);

    /// The plate of the titles at the top of the panel, in the event's first style or its second; its words fade to
    /// each page's title as the view turns.
    static void addTitle(engine::Node* panel, CustomPageView* view, const std::string& plate, bool isFirstStyle,
                         std::vector<std::string> titles);
};
