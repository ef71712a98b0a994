/*
 * Opens a letter with an unreceived present, taps its receive button and checks that receiving
 * completes even when the answer names no usable present. The same steps run for an empty list and
 * for an unknown present, each with a new letter and popup.
 */
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Mail/MailDetailPopup.h"
#include "tests/shell/ShellTest.h"

namespace {

class LetterPopup : public ShellTest {
protected:
    /// A letter of the first lead's that holds a present not yet received.
    static RefPtr<MailModel> letterWithPresent() {
        auto* letter = engine::make<MailModel>();
        letter->setCharacterId(1);
        letter->setUserMailId(7);
        letter->setText("贈り物を届けさせた。");
        letter->setPresentFlg(true);
        letter->setNotReceivePresentFlg(true);
        return letter;
    }
};

TEST_F(LetterPopup, APresentThatTheAnswerDoesNotNameIsReceivedWithoutAResult) {
    UserConfig::getInstance()->completedFirstAccess(UserConfig::TutorialFirstAccessType::MailOpened);
    // No present at all, and one that the masters lack.
    for (const char* presents : {R"([])", R"([{"present_id": 99999, "item_mst_id": 1, "item_count": 1}])"}) {
        serve(std::string(R"({"letterPresent": {"present_list": )") + presents + "}}");
        const RefPtr<MailModel> letter = letterWithPresent();
        MailDetailPopup* popup = MailDetailPopup::create(letter);
        ASSERT_TRUE(popup);
        // The callback holds a reference to this counter, which lives for one pass; the popup is
        // removed before the pass ends.
        int told = 0;
        popup->setDidReceivePresentCallback([&told](engine::Node*) { ++told; });
        popup->show(shell());
        step(1);
        // The receive button is the first of the two under the sender's foot.
        KRTButton* receive = nullptr;
        // A std::function, since the lambda has to call itself by name. It walks on after the
        // first button but keeps that one.
        const std::function<void(engine::Node*)> find = [&](engine::Node* node) {
            if (!receive) receive = dynamic_cast<KRTButton*>(node);
            for (engine::Node* child : node->getChildren()) find(child);
        };
        find(popup);
        ASSERT_TRUE(receive);
        tap(receive);
        step(1);

        // Exactly one request per pass: a leftover from the first would fail the second.
        EXPECT_THAT(sent(), testing::ElementsAre(testing::StartsWith("letterPresent"))) << presents;
        EXPECT_EQ(told, 1) << presents;
        EXPECT_FALSE(letter->getNotReceivePresentFlg()) << presents;
        EXPECT_FALSE(receive->isTouchEnable()) << presents;
        // Checked while the letter is still open, so it shows that no result popup followed.
        EXPECT_THAT(popups(), testing::IsEmpty()) << presents;
        popup->remove();
        step(1);
    }
}

}  // namespace
