/*
 * Tests message rows and the friend pages reached from the status screen, partly through static
 * functions and partly by tapping real nodes. The row tests give each row an owner that keeps the
 * checked row numbers, and a row asks that owner for its state instead of being told it. The menu
 * tests follow a tap from the top page to the blacklist confirmation and back, and let the closing
 * animation end between cases.
 */
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "Layers/Message/MessageUnit.h"
#include "Layers/Message/OtherMessageCell.h"
#include "Layers/Status/LayerStatusFriend.h"
#include "Layers/Status/PopupFriendMenu.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/status/friend.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/RecordingHost.h"

namespace {

class MessageRows : public PopupsTest {
protected:
    /// Stands in for the screen: it keeps the checked rows.
    struct Owner : MessageUnitOwner {
        void changeLayer(MessageModel*) override {}
        std::vector<int> getSelectedVector() const override { return selected; }
        void configSelectedVector(bool isSelected, int row) override {
            if (isSelected) {
                selected.push_back(row);
            } else {
                // Removes every entry equal to `row`, and does nothing if there is none.
                std::erase(selected, row);
            }
        }
        std::vector<int> selected;
    };

    static MessageModel* message(const std::string& text, MessageModel::messageType type) {
        auto* made = engine::make<MessageModel>();
        made->setMessage(text);
        made->setMessageType(type);
        made->setNickname("カミーユ");
        return made;
    }
    /// The row's check box, the one part of it that shows either picture.
    static const engine::Node* checkBox(engine::Node* root) {
        for (engine::Node* child : root->getChildren()) {
            if (const auto* sprite = dynamic_cast<const BaseSprite*>(child)) {
                // A sprite may have no texture, so that is tested before its name is read. The
                // name part fits the checked and the unchecked picture alike.
                if (sprite->getTexture() && sprite->getTexture()->getName().find("check_button") != std::string::npos)
                    return child;
            }
        }
        return nullptr;
    }

    test::RecordingHost host_;
};

TEST_F(MessageRows, TheSendTimeCountsUpToADayAndThenGivesTheDate) {
    constexpr int kNow = 1'800'000'000;
    // Ages are counted from the server time in the user model, so it has to be set before the
    // first call.
    ModelManager::getInstance()->getUserModel()->setServerTime(kNow);
    // The units change exactly at 60 and 3600 seconds and round down: 3599 is still 59 minutes. A
    // time in the future keeps its minus sign.
    const std::pair<int, std::string> cases[] = {
        {-5, "-5秒前"}, {59, "59秒前"}, {60, "1分前"}, {3599, "59分前"}, {3600, "1時間前"}, {86399, "23時間前"},
    };
    for (const auto& [ago, text] : cases) EXPECT_EQ(MessageUnit::countSentTime(kNow - ago), text) << ago;
    // At exactly 86400 seconds the date takes over. Only its shape is matched, since the digits
    // may depend on the time zone.
    EXPECT_THAT(MessageUnit::countSentTime(kNow - 86400),
                testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]+ [0-9]+:[0-9]{2}"));
}

// A row made anew while the deletion mode is on must show the checks as they stand, as a reused one does.
TEST_F(MessageRows, EveryRowShowsWhetherItIsCheckedAndReportsItsOwnRow) {
    Owner owner;
    // Row 2 is checked before the row is made, so its state can come only from the owner.
    owner.selected = {2};
    MessageUnit* made =
        MessageUnit::createWithMessageModel(message("a", MessageModel::messageType::Answerable), {}, 2, &owner);
    ASSERT_TRUE(made);
    show(made);
    made->refreshSelectInfo();
    EXPECT_TRUE(made->isSelected());
    // The same node now serves row 3, which is not checked, so the mark left from row 2 must go.
    made->updateUnitParts(message("b", MessageModel::messageType::Mine), 3);
    made->refreshSelectInfo();
    EXPECT_FALSE(made->isSelected());

    const engine::Node* box = checkBox(made);
    ASSERT_TRUE(box);
    tap(box);
    step();
    // The tap adds 3, the number given on reuse, and not the 2 the row was made with.
    EXPECT_EQ(owner.selected, (std::vector<int>{2, 3}));
    tap(box);
    step();
    EXPECT_EQ(owner.selected, (std::vector<int>{2}));
    EXPECT_FALSE(made->isSelected());
}

// The lists measure their rows without making a label for each; the rows must come out as tall as a label lays the
// text out, or a row's balloon would overrun the next or leave a gap.
TEST_F(MessageRows, ARowIsAsTallAsALabelLaysItsTextOut) {
    const auto byLabel = [](const std::string& text, float wrapWidth) {
        BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold), text);
        // A height of 0 lets the label grow with its wrapped lines. Text lower than 95 is raised
        // to that, so a one-line message gives 95 + 75 = 170.
        label->setDimensions(wrapWidth, 0);
        return std::max(label->getContentSize().height, 95.0f) + 75;
    };
    // The samples include an empty text, blank lines, a word longer than a line, emoji, zero-width
    // spaces and a character cut off after two of its three bytes.
    const std::string texts[] = {
        "",
        "よろしく！",
        "ごきげんよう！今夜の舞踏会でお会いしましょうね",
        "今夜の舞踏会のことでお話ししたいことがたくさんありますドレスの色はもう決めましたかわたくしは薔薇の色",
        "一行目\n二行目\n\n四行目\n五行目",
        "Hello、アバター可愛いね★ ABC-123 テストです。See you at the ball tonight, my dear friend!",
        "Supercalifragilisticexpialidociousandmuchlongerthanalineoftheballoonevercouldbe",
        "今日は楽しかった😊🎉✨また遊ぼうね💕フレンドリストに入れてくれてありがとう",
        "ああああああああああああああああああああフレンドリストの「お知らせ」。",
        "区切り\u200bのある\u200b文は\u200bそこで\u200b折れる\u200bのですわ\u200bきっと\u200bそうですわ",
        "切れた文字\xE3\x81",
    };
    float tallest = 0;
    for (const float wrapWidth : {MessageUnit::measureWidth(), OtherMessageCell::measureWidth()}) {
        for (const std::string& text : texts) {
            const float height = MessageUnit::countCellHeight(text, wrapWidth);
            // The heights are compared exactly, without a tolerance.
            EXPECT_EQ(height, byLabel(text, wrapWidth)) << text << " at " << wrapWidth;
            tallest = std::max(tallest, height);
        }
    }
    // The table reaches past the least height, where the lines count.
    EXPECT_GT(tallest, 95 + 75);
}

TEST_F(MessageRows, TheStatusPageKnowsTheRelations) {
    using Type = LayerStatusFriend::UserType;
    // The second argument is the fallback, used here for 7 and -1. 0, 4 and 6 have a meaning of
    // their own and give Other whatever the fallback.
    const std::pair<int, Type> relations[] = {
        {1, Type::Friend}, {2, Type::Asked}, {3, Type::Asking}, {5, Type::OtherWithStatus5},
        {0, Type::Other},  {4, Type::Other}, {6, Type::Other},  {7, Type::Asked},
        {-1, Type::Asked}};
    for (const auto& [status, type] : relations)
        EXPECT_EQ(LayerStatusFriend::convertFriendType(status, Type::Asked), type) << status;
}

class FriendMenu : public PopupsTest {
protected:
    static PopupFriendMenu* top(int userType) {
        const char* path =
            userType == 1 ? layout::status::PopupFriendMenu::kPath : layout::status::PopupFriendMenuOthers::kPath;
        return PopupFriendMenu::createFromJsonFile(path, true,
                                                   {{PopupFriendMenu::kModeKey, 1},
                                                    {PopupFriendMenu::kFriendIdKey, "code"},
                                                    {PopupFriendMenu::kUserTypeKey, userType}},
                                                   false);
    }
    /// The pages on the scene, the closing ones aside.
    std::vector<PopupFriendMenu*> pages() {
        std::vector<PopupFriendMenu*> found;
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* page = dynamic_cast<PopupFriendMenu*>(child)) found.push_back(page);
        }
        return found;
    }
    test::RecordingHost host_;
};

TEST_F(FriendMenu, AMenuNeedsAllItsOptionsAndAnAbortLeadsBackByTheRelation) {
    // With the mode alone, lacking the friend's id and the user type, creation gives null.
    EXPECT_FALSE(PopupFriendMenu::createFromJsonFile(layout::status::PopupFriendMenuOthers::kPath, true,
                                                     {{PopupFriendMenu::kModeKey, 1}}, false));
    // Each pair holds a user type and the number of top pages left after the abort: type 5 returns
    // to none, the others to one.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {4, 1}, {5, 0}};
    for (const auto& [userType, topPages] : cases) {
        RefPtr<PopupFriendMenu> menu = opened(top(userType));
        // Type 1 uses another layout but is tapped by the same tag, so both layouts must give this
        // button the same number.
        tapTag(menu->getContentLayer(), layout::status::PopupFriendMenuOthers::kBlacklist);
        // The confirmation takes the menu's place, so one page is left and not two.
        ASSERT_EQ(pages().size(), 1u);
        PopupFriendMenu* confirm = pages().front();
        EXPECT_EQ(confirm->getPopupFriendMenuMode(), PopupFriendMenu::PopupFriendMenuMode::AddBlacklistConfirm);
        tapTag(confirm->getContentLayer(), layout::status::PopupAddBlacklistConfirm::kAbort);
        EXPECT_EQ(pages().size(), static_cast<std::size_t>(topPages)) << userType;
        // `pages` returns a list of its own, so hiding a page does not disturb the loop.
        for (PopupFriendMenu* page : pages()) {
            EXPECT_EQ(page->getPopupFriendMenuMode(), PopupFriendMenu::PopupFriendMenuMode::Top);
            page->hide();
        }
        // Lets the closing animation run out, so that the next case does not count these pages.
        step(kAnimation);
    }
}

}  // namespace
