/*
 * Checks what a use or purchase offers before anything is sent: how far the picker goes, where it
 * starts, which counts may be used and which actions the batch holds. The fixture fixes the
 * player's limits, and each test sets the player's present values and builds an ItemUse from them.
 * The last test looks at the picker itself and its upper bound.
 */
#include "BaseClasses/NumberInput.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/ItemUse.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "tests/support/ModelTest.h"

namespace {

using Type = UseItemPopupType;

class ItemUseTest : public ModelTest {
protected:
    ItemUseTest() {
        // The rows below count against these two limits, 5 tickets and 100 stamina.
        user()->setMaxUseStoryTicket(5);
        user()->setMaxStaminaPoint(100);
    }

    static RefPtr<ItemModel> item(ItemLv kind, int effect, int owned) {
        auto* item = engine::make<ItemModel>();
        item->setLv1(kind);
        item->setEffect(effect);
        item->setCount(owned);
        return item;
    }
};

/// What a use popup offers: the picker's range and first value, and what each count would give.
TEST_F(ItemUseTest, ThePickerAndTheUseButtonFollowTheLimits) {
    // The picker's range and the usable counts are separate limits. With 3 of 5 tickets held and 4
    // items owned the range is 4, yet the first value is 2 and a count of 3 is refused. Stamina
    // may pass its maximum with the last item: at 90 of 100 one item of 30 is usable, a second is
    // not. For both loves the lower one decides: from 60, four items of 10 reach 100.
    struct Case {
        const char* what;
        Type type;
        ItemLv kind;
        int effect, owned, tickets, stamina, loveA, loveB;
        int maxCount, firstCount;
        // An empty list, as in the fever's row, leaves canUse() unchecked.
        std::vector<std::pair<int, bool>> countUsable;
    };
    using enum ItemLv;
    // clang-format off
    const Case cases[] = {
        {"tickets fill up to the limit", Type::StoryTicket, StoryTicket, 1, 4, 3, 0, 0, 0, 4, 2, {{2, true}, {3, false}}},
        {"no ticket beyond a full hand", Type::StoryTicket, StoryTicket, 1, 4, 5, 0, 0, 0, 4, 1, {{1, false}}},
        {"the last stamina item may overshoot", Type::Stamina, StaminaRecovery, 30, 3, 0, 90, 0, 0, 3, 1,
         {{1, true}, {2, false}}},
        {"a full stamina gauge takes nothing", Type::StaminaFromMiniGame, StaminaRecovery, 30, 3, 0, 100, 0, 0, 3, 1,
         {{1, false}}},
        {"love A counts alone", Type::QueenDegreeA, QueenDegreeA, 10, 5, 0, 0, 95, 0, 1, 1, {{1, true}}},
        {"both loves follow the lower", Type::QueenDegreeBoth, QueenDegreeBoth, 10, 9, 0, 0, 100, 60, 4, 1,
         {{4, true}, {5, false}}},
        {"full love takes nothing", Type::QueenDegreeB, QueenDegreeB, 10, 5, 0, 0, 0, 100, 0, 1, {{1, false}}},
        {"an item of no effect is never used", Type::QueenDegreeA, QueenDegreeA, 0, 5, 0, 0, 20, 20, 0, 1,
         {{1, false}}},
        {"a fever is one at a time", Type::Other, Fever, 1, 3, 0, 0, 0, 0, 1, 1, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's values come before the use is built, as its first count already depends on
        // them: 3 tickets held give 2, a full hand of 5 gives 1.
        user()->setStoryTicketCount(c.tickets);
        user()->setStaminaPoint(c.stamina);
        user()->setLovePA(c.loveA);
        user()->setLovePB(c.loveB);
        ItemUse use(c.type, item(c.kind, c.effect, c.owned));
        EXPECT_EQ(use.getMaxCount(), c.maxCount);
        EXPECT_EQ(use.count, c.firstCount);
        for (const auto& [count, usable] : c.countUsable) {
            // The count is written past the picker, even beyond its range, such as 5 where the
            // range is 4, so canUse() has to refuse by itself.
            use.count = count;
            EXPECT_EQ(use.canUse(), usable) << count;
        }
    }
    user()->setStoryTicketCount(3);
    user()->setStaminaPoint(90);
    // The first count is 2 again, and 3 + 2 makes 5.
    EXPECT_EQ(ItemUse(Type::StoryTicket, item(StoryTicket, 1, 4)).getTo(), 5);
    ItemUse stamina(Type::Stamina, item(StaminaRecovery, 30, 3));
    stamina.count = 2;
    // 90 + 2 × 30 would be 150, but the value shown stops at the maximum of 100.
    EXPECT_EQ(stamina.getTo(), 100);
}

TEST_F(ItemUseTest, StampItemsAreLimitedToTheStampsLeft) {
    LoginBonusModelManager* bonuses = models()->getLoginBonusModelManager();
    // Builds a new use for each count, always with 5 items owned, so only the login bonus can make
    // the range smaller than 5.
    const auto use = [](int count) {
        ItemUse stamps(Type::Other, item(ItemLv::Other, 1, 5));
        stamps.count = count;
        return std::pair(stamps.getMaxCount(), stamps.canUse());
    };
    EXPECT_EQ(use(1), std::pair(0, false));  // No login bonus runs.

    bonuses->setLoginBonusId(1);
    const int days = static_cast<int>(bonuses->getLoginBonusModel()->getItemInfoList().size());
    // Leaves two stamps open whatever the length of the bonus, so that 2 of the 5 items can be
    // used and a third cannot.
    bonuses->setLoginCount(days - 2);
    EXPECT_EQ(use(2), std::pair(2, true));
    EXPECT_EQ(use(3), std::pair(2, false));
}

/// Every use refreshes what it may change, and whatever names the page that a campaign item leads to.
TEST_F(ItemUseTest, TheBatchAsksForWhatTheItemChanges) {
    const auto actions = [](ItemLv kind) {
        std::vector<std::string> names;
        for (const Variant& entry : ItemUse(Type::Other, item(kind, 1, 1)).makeBatch())
            names.push_back(getString(entry.asMap(), "action"));
        return names;
    };
    using testing::ElementsAre;
    EXPECT_THAT(actions(ItemLv::StoryTicket), ElementsAre("useItem", "item", "status", "badge", "maxvalue"));
    EXPECT_THAT(actions(ItemLv::Other), ElementsAre("useItem", "item", "status", "badge", "maxvalue", "loginstamp"));
    EXPECT_THAT(actions(ItemLv::Campaign),
                ElementsAre("useItem", "item", "status", "badge", "maxvalue", "roundCampaignStatus"));
}

}  // namespace

// However many the player owns or can afford, one purchase or use takes no more than the server's bound of the count.
TEST_F(ItemUseTest, APickerStopsAtTheBoundOfTheCount) {
    const RefPtr<engine::Node> sheet = engine::Node::create();
    // The same number goes in twice, so that the picker starts at its end. Two thousand million
    // still fits an int and must come out as a million, with isMax() true at the lowered end.
    for (const auto& [most, expected] : {std::pair{12, 12}, {1'000'000, 1'000'000}, {2'000'000'000, 1'000'000}}) {
        NumberInput* picker = item_popup::addPicker(sheet, {{0, 0}, {400, 60}}, most, most, nullptr);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->getNumber(), expected);
        EXPECT_TRUE(picker->isMax());
    }
}
