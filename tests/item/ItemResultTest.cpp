/*
 * Compares the pictures that UseItemResultPopup names for a use with those that the opened popup
 * really shows. For each kind of use the test builds an item, asks for the button's picture, opens
 * the popup and walks its nodes with picturesUnder(). A part that is added to the popup but not to
 * picturesOf() makes it fail.
 */
#include "Layers/Item/UseItemResultPopup.h"
#include "tests/popups/PopupsTest.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using Type = UseItemPopupType;

using ItemResultTest = PopupsTest;

/// The pictures of the nodes below `root`, itself included.
std::vector<std::string> picturesUnder(engine::Node* root) {
    engine::NodeDescription description;
    root->describe(description);
    // A node without a picture adds an empty string, which callers have to skip.
    std::vector<std::string> pictures = {description.image};
    for (engine::Node* child : root->getChildren())
        std::ranges::copy(picturesUnder(child), std::back_inserter(pictures));
    return pictures;
}

/// The use popup decodes the result's pictures while the use is on its way, so they must include all that it shows.
TEST_F(ItemResultTest, ThePicturesDecodedWhileAUseIsOnItsWayIncludeAllThatItsResultShows) {
    struct Case {
        Type type;
        ItemLv kind;
        const char* button;
    };
    const Case cases[] = {
        {Type::StoryTicket, ItemLv::StoryTicket, "shop_item_button_read_story.png"},
        {Type::Stamina, ItemLv::StaminaRecovery, "shop_item_button_training.png"},
        {Type::GachaPoint, ItemLv::GachaPoint, "shop_item_button_gacha.png"},
        {Type::StaminaFromEventMiniGame, ItemLv::StaminaRecovery, "shop_item_button_back_makeup.png"},
        {Type::StaminaFromMiniGame, ItemLv::StaminaRecovery, ""},
        {Type::RoomStorageUp, ItemLv::RoomStorageUp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* item = engine::make<ItemModel>();
        item->setLv1(c.kind);
        item->setName("品");
        const ItemUse use(c.type, item);
        const std::string button = UseItemResultPopup::buttonPicture(use);
        // Only the end of the path is compared. Every string ends with an empty one, so for the
        // two rows without a button this line proves nothing and the next one decides.
        EXPECT_THAT(button, EndsWith(c.button));
        EXPECT_EQ(button.empty(), !*c.button);
        const RefPtr<UseItemResultPopup> result =
            opened(engine::make<UseItemResultPopup>(use, nullptr, PurchaseItemPopupType::StaminaFromMiniGame));
        if (!button.empty()) {
            EXPECT_THAT(picturesUnder(result), Contains(button));
        }
        // All that it shows but the popup's frame, which every popup shares.
        for (const std::string& picture : picturesUnder(result)) {
            if (picture.empty() || picture.starts_with("common/popup/") || picture.ends_with("common_button_close.png"))
                continue;
            EXPECT_THAT(UseItemResultPopup::picturesOf(use), Contains(picture));
        }
        // The popup is hidden and its animation played out before the next row opens another.
        result->hide();
        step(kAnimation);
    }
}

}  // namespace
