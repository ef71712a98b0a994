/*
 * Opens the popups of combined sales over sale data written as JSON, and checks which sets get a
 * page, which button leads to a purchase, and how the text for a sale's end is chosen. The fixture
 * is itself the popup's delegate and records the calls in events, so a test can compare them in
 * order. Answers have to be stored before a popup is created or updated, and animations stepped
 * through before taps and counts. The last test needs no popup and calls static functions of
 * LayerCombinedSale.
 */
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/CombinedSale/CombinedSalePopup.h"
#include "Layers/CombinedSale/LayerCombinedSale.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/ModelWorld.h"

namespace {

using testing::SizeIs;

constexpr int kMedalTrial = 71;

template <class T>
std::vector<T*> allOf(engine::Node* root) {
    // Goes depth first and includes the root itself, so a node comes before its descendants in the
    // result.
    std::vector<T*> found;
    if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
    for (engine::Node* child : root->getChildren()) {
        const auto more = allOf<T>(child);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

class SalePopupTest : public PopupsTest, public CombinedSalePopupDelegate {
protected:
    void combinedSalePopupClosed() override { events.push_back("closed"); }
    void combinedSaleDidPurchasePopupOnPushPresentboxButton() override { events.push_back("present box"); }

    /// The medal sale with the first set bought.
    void storeStates() {
        // Item 71 has status 0, which stands for bought here, and item 72 has status 2, which
        // leaves it on sale.
        test::ModelWorld::answer("combinedsaleList", R"({"combinedsale_list": [{"combinedsale_id": 2, "start": 0,
            "end": 0, "combinedsale_item_list": [{"item_id": 71, "status": 0}, {"item_id": 72, "status": 2}]}]})");
    }

    int purchasePopups() { return static_cast<int>(allOf<PurchaseSingleItemPopup>(scene()).size()); }

    test::ModelWorld world;
    std::vector<std::string> events;
};

TEST_F(SalePopupTest, OnlyASetOnSaleOffersItsPurchaseAndTheTitleFollowsThePage) {
    storeStates();
    RefPtr<CombinedSalePopup> sale = CombinedSalePopup::createWithGachaID(5001);
    sale->setDelegate(this);
    Popup* popup = sale->show();
    ASSERT_TRUE(popup);
    step(kAnimation);
    EXPECT_EQ(popup->getTag(), CombinedSalePopup::kPopupTag);
    EXPECT_EQ(sale->getCombinedSalePopupTitle(0), "星降る夜のおためしセット");
    // The sample's page follows the sets' pages.
    const int sets = static_cast<int>(sale->getCombinedSaleModel()->getItemList().size());
    // Pages count from 0, so the last set is at sets - 1 and the index equal to the number of sets
    // is the sample's.
    EXPECT_EQ(sale->getCombinedSalePopupTitle(sets - 1), "星読みセット");
    EXPECT_EQ(sale->getCombinedSalePopupTitle(sets), sale->getCombinedSaleModel()->getSampleTitle());

    // The purchase button of the page on show: the widest button furthest left.
    KRTButton* firstPage = nullptr;
    for (KRTButton* button : allOf<KRTButton>(popup)) {
        const Rect box = button->getWorldBoundingBox();
        // The width over 200 leaves out the small buttons. Among the rest the smallest left edge
        // wins, as the other pages lie further right.
        if (box.size.width > 200 && (!firstPage || box.minX() < firstPage->getWorldBoundingBox().minX()))
            firstPage = button;
    }
    ASSERT_TRUE(firstPage);
    tap(firstPage);
    step(kAnimation);
    EXPECT_EQ(purchasePopups(), 0) << "the first set is bought";

    // Only item 71 differs from the stored states: it goes from 0 to 2 and is now on sale.
    test::ModelWorld::answer("combinedsaleList", R"({"combinedsale_list": [{"combinedsale_id": 2, "start": 0,
        "end": 0, "combinedsale_item_list": [{"item_id": 71, "status": 2}, {"item_id": 72, "status": 2}]}]})");
    sale->updateCombinedSalePopupPurchaseButtonList();
    // The same pointer is tapped again, so the update has to change the existing button and not
    // build a new one in its place.
    tap(firstPage);
    step(kAnimation);
    EXPECT_EQ(purchasePopups(), 1);
    EXPECT_EQ(sale->getPurchaseItemModel()->getItemId(), kMedalTrial);
    // The purchase popup is closed first and adds nothing to events, which must hold a single
    // "closed" from the sale's own popup.
    for (PurchaseSingleItemPopup* purchase : allOf<PurchaseSingleItemPopup>(scene())) purchase->hide();
    step(2 * kAnimation);

    popup->hide();
    step(2 * kAnimation);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(sale->getCombinedSalePopup());
}

TEST_F(SalePopupTest, WithoutATitleTheFrameIsShorterAndSetsWithoutAnItemAreLeftOut) {
    test::ModelWorld::writeFile("combinedsale/json/combinedsale.json", R"({"purchased_image": "purchased.png",
        "combinedsale_list": [
          {"combinedsale_id": 1, "sample_title": "", "description": "", "gacha_mst_id": -1,
           "combinedsale_item_list": [{"set_id": 1, "item_id": 999, "shop_id": 1700, "point_price": 1}]},
          {"combinedsale_id": 2, "sample_title": "", "description": "", "gacha_mst_id": 5001,
           "detail_bg_image": "detail_background.png",
           "combinedsale_item_list": [{"set_id": 2, "item_id": 999, "shop_id": 1710, "point_price": 1},
                                      {"set_id": 3, "item_id": 72, "shop_id": 1720, "point_price": 1,
                                       "other_detail_image": "detail_3.png"}]}]})");
    takeErrors();
    // Neither sale can be shown: the one set of sale 1 has the unknown item 999, and no sale 7 is
    // in the file. In both cases show() gives null.
    EXPECT_FALSE(CombinedSalePopup::createWithCombinedSaleID(1)->show());
    EXPECT_FALSE(CombinedSalePopup::createWithCombinedSaleID(7)->show());

    RefPtr<CombinedSalePopup> withTitle = CombinedSalePopup::createWithCombinedSaleID(2);
    RefPtr<CombinedSalePopup> without = CombinedSalePopup::createWithCombinedSaleID(2);
    without->setIsShowCombinedSalePopupTitle(false);
    Popup* tall = withTitle->show();
    Popup* short_ = without->show();
    ASSERT_TRUE(tall && short_);
    // Both popups show sale 2 and differ only in the title flag, so the 100 is the height that the
    // title takes.
    EXPECT_EQ(tall->getPopupSize().height - short_->getPopupSize().height, 100);
    EXPECT_EQ(withTitle->getCombinedSalePopupTitle(0), "星降る夜の豪華セット");
    // Only the set whose item is known has a page, with its purchase button beside the close button.
    EXPECT_THAT(allOf<KRTButton>(tall), SizeIs(2));
    step(kAnimation);
    tall->hide();
    short_->hide();
    step(2 * kAnimation);
    takeErrors();
}

TEST(SaleDeadline, AnEndOfZeroIsNoEndAndAnEndAtTheServersTimeHasPassed) {
    test::ModelWorld world;
    constexpr int kNow = test::ModelWorld::kNow;
    std::tm local{};
    const std::time_t later = kNow + 3600;
    // The expected text is built in the machine's own time zone, so it holds wherever the test
    // runs. tm_mon counts from 0, hence the 1 added to it.
    localtime_r(&later, &local);
    const std::string deadline =
        engine::format("%d月%d日 %02d:%02dまで", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    // An end must lie later than now to count: kNow itself has already passed, while kNow + 3600
    // is still on. Zero would be in the past by that rule and is the exception.
    const std::tuple<int, bool, std::string> cases[] = {
        {0, true, "期間の定めはありません"},
        {kNow, false, "☆販売期間対象外だよ☆"},
        {kNow - 1, false, "☆販売期間対象外だよ☆"},
        {kNow + 3600, true, deadline},
    };
    for (const auto& [end, isOn, text] : cases) {
        EXPECT_EQ(LayerCombinedSale::isWithinSale(end), isOn) << end;
        EXPECT_EQ(LayerCombinedSale::getTimeLimitText(end), text) << end;
    }
}

}  // namespace
