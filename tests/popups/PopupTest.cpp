/*
 * Tests the life of a popup: opening, the ways to close it, and the touch gate that stays shut
 * while it animates. The fixture is the popup's delegate and writes the calls it gets into a list,
 * so a test can compare their order. Later tests cover layouts that are fetched, made from a
 * template or fitted to their content, and the popups built for errors and invitations. Checks of
 * the gate depend on how far time has been stepped since show or hide.
 */
#include "BaseClasses/BasePopup.h"
#include "BaseClasses/BaseScene.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Invitation.h"
#include "BaseClasses/PopupInputError.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Display.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/RecordingHost.h"

using engine::Node;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr Vec2 kOutside{320, 20};

class PopupTest : public PopupsTest, public PopupDelegate {
protected:
    void popupShown(Popup*) override { events.push_back("shown"); }
    void popupWillRemove(Popup*) override { events.push_back("closing"); }
    void popupRemoved(Popup*) override { events.push_back("closed"); }

    // Clears the list, so prompts that are needed together must be created before the first is
    // opened. The returned reference keeps a popup alive after it has left the scene.
    RefPtr<Popup> prompt() {
        events.clear();
        Popup* popup = Popup::createPrompt("保存しました");
        popup->setDelegate(this);
        return popup;
    }

    std::vector<std::string> events;
};

TEST_F(PopupTest, ClosesTheGateWhileItAnimatesAndClosesByEachWay) {
    const std::function<void(Popup*)> kWays[] = {
        [this](Popup*) { tap(kOutside); },
        [this](Popup* popup) { tap(popup->getCloseButton()); },
        [this](Popup* popup) { tap(findByTag(popup, Popup::kOKButton)); },
    };
    for (const auto& close : kWays) {
        const auto popup = prompt();
        popup->show();
        step(0.1);
        EXPECT_FALSE(EventControl::touchEnabled);
        // This tap falls into the opening animation and must be lost; otherwise "closing" would
        // turn up in the list checked below.
        tap(kOutside);
        step(kAnimation);
        EXPECT_TRUE(EventControl::touchEnabled);
        EXPECT_EQ(allText(popup), "保存しました");
        // A tap on the frame itself is not a tap outside and leaves the popup open.
        tap(popup->getBoarderNode());
        EXPECT_THAT(events, ElementsAre("shown"));

        close(popup);
        EXPECT_FALSE(EventControl::touchEnabled);
        step(kAnimation);
        EXPECT_THAT(events, ElementsAre("shown", "closing", "closed"));
        EXPECT_FALSE(popup->getParent());
    }
}

// A button lies under the tapped spot, so the list would show "below" if a popup let the tap
// through. The popup may not close either, whether its close button is hidden, the closing is
// switched off or it is an empty popup.
TEST_F(PopupTest, SwallowsTapsOutsideWhenItMayNotBeClosed) {
    auto* below = show(KRTButton::create(writePicture("a.png", 80, 40)), kOutside);
    onTap(below, [this] { events.push_back("below"); });
    const auto withoutButton = prompt();
    withoutButton->hideCloseButton();
    const auto switchedOff = prompt();
    switchedOff->setWillRemoveWhenBackgroundClicked(false);
    for (const RefPtr<Popup>& popup : {withoutButton, switchedOff, RefPtr(Popup::createEmpty({100, 100}))}) {
        opened(popup.get());
        tap(kOutside);
        step(kAnimation);
        EXPECT_FALSE(popup->isEnableCloseButton());
        EXPECT_TRUE(popup->getParent());
        popup->removeFromParent();
    }
    // Two entries for three popups: the empty one has no delegate.
    EXPECT_THAT(events, ElementsAre("shown", "shown"));
}

// The hide comes 0.15 seconds into the opening, so "shown" is never reported. Each call to hide
// reports "closing", but the popup is removed, and "closed" reported, once.
TEST_F(PopupTest, HidingTwiceLateInTheOpeningClosesOnce) {
    const auto popup = prompt();
    popup->show();
    step(0.15);
    popup->hide();
    popup->hide();
    step(0.1);
    EXPECT_FALSE(EventControl::touchEnabled);
    step(kAnimation);
    EXPECT_THAT(events, ElementsAre("closing", "closing", "closed"));
}

// A closing popup has to refuse taps by itself. The gate is forced open here, so it cannot be what
// keeps the button quiet.
TEST_F(PopupTest, ItsButtonsTakeNoTapOnceItIsClosingThoughTheGateOpensMeanwhile) {
    const auto popup = opened(prompt().get());
    auto* button = KRTButton::create(writePicture("b.png", 80, 40));
    popup->addPart(button);
    onTap(button, [this] { events.push_back("tapped"); });
    popup->hide();
    // As a change of screen does that ends at once, while the popups of the screen that left still close.
    EventControl::touchEnabled = true;
    tap(button);
    step(kAnimation);
    EXPECT_THAT(events, ElementsAre("shown", "closing", "closed"));
}

TEST_F(PopupTest, NeverLeavesTheGateClosed) {
    prompt()->hide();
    EXPECT_TRUE(EventControl::touchEnabled) << "hidden outside a scene";

    const auto torn = prompt();
    torn->show();
    // Removal cuts the opening short, so the animation never gets to its end, where the gate would
    // normally open again.
    torn->removeFromParent();
    EXPECT_TRUE(EventControl::touchEnabled) << "removed while opening";

    opened(Popup::createFromJsonFile("layout/gone.json"));
    EXPECT_TRUE(EventControl::touchEnabled) << "without a frame";
    tap(kOutside);
    takeErrors();

    // Resetting the director takes the scene away, so this part comes last.
    engine::Director::getInstance()->reset();
    prompt()->show();
    EXPECT_TRUE(EventControl::touchEnabled) << "without a scene";
}

TEST_F(PopupTest, OnClosedMayOpenTheNextPopupAndIsDroppedWithItsOwner) {
    const auto first = opened(prompt().get());
    // The next popup is opened from within the first one's closing. The gate must stay shut across
    // the change and not be opened by the popup that leaves.
    first->onClosed(scene(), [] { Popup::createPrompt("次")->show(); });
    first->hide();
    step(0.2);
    EXPECT_FALSE(EventControl::touchEnabled);
    step(kAnimation);
    EXPECT_EQ(allText(scene()), "次");

    const auto second = opened(prompt().get());
    // Nobody holds on to this owner, so it is gone before the popup has closed and its callback
    // must not run.
    second->onClosed(Node::create(), [] { FAIL(); });
    second->hide();
    step(kAnimation);
}

TEST_F(PopupTest, LiveReloadFollowsTheFetchedLayout) {
    // The layout arrives later through the origin, so the popup is shown without content at first
    // and must leave the gate open meanwhile.
    const RefPtr popup = Popup::createFromJsonFile("layout/live.json", true, {}, true);
    const auto fetch = [&](const std::string& text) {
        const std::vector<char> body(text.begin(), text.end());
        popup->getOrigin()->didLoadLayoutInfo(&body);
        step();
    };
    popup->show();
    EXPECT_TRUE(EventControl::touchEnabled);
    tap(kOutside);

    const std::string layout = R"({"parts": [{"type": "node", "tag": 1000, "width": 200, "height": 100}]})";
    fetch(layout);
    // A fetch that brings nothing keeps the layout already shown. The content stays centred on the
    // screen: 320 - 100 = 220 and 568 - 50 = 518.
    popup->getOrigin()->didLoadLayoutInfo(nullptr);
    ASSERT_TRUE(popup->getContentLayer());
    EXPECT_EQ(popup->getContentLayer()->getWorldBoundingBox(), Rect(220, 518, 200, 100));

    // Broken text, unlike a fetch without a result, does remove the content. A later good layout
    // brings it back, and the popup can be closed again.
    fetch("{");
    takeErrors();
    EXPECT_FALSE(popup->getContentLayer());
    tap(kOutside);

    fetch(layout);
    tap(kOutside);
    step(kAnimation);
    EXPECT_FALSE(popup->getParent());
}

// The content area is 30 narrower on each side: 600 - 60 = 540. Its height is the popup's less 84
// without a title (500 - 84 = 416) and less 176 with one (466 - 176 = 290). The last two rows mark
// the limit for the logo: with a title it is there at 466 and gone at 465.
TEST_F(PopupTest, TemplateLaysOutItsContentArea) {
    constexpr int kLogo = 901;
    const struct {
        int height;
        const char* title;
        Rect space;
        bool hasLogo;
    } kCases[] = {
        {500, "", {30, 40, 540, 416}, true},
        {466, "確認", {30, 40, 540, 290}, true},
        {465, "確認", {30, 39.5, 540, 289}, false},
    };
    for (const auto& c : kCases) {
        // A failed first initialisation leaves nothing behind.
        Popup* popup = Popup::createFromJsonFile("");
        takeErrors();
        ASSERT_TRUE(popup->initByTemplate(c.height, c.title, 600));
        EXPECT_EQ(popup->getChildrenCount(), 1);
        EXPECT_EQ(popup->getSpaceLayer()->getBoundingBox(), c.space);
        EXPECT_EQ(allText(popup), c.title);
        EXPECT_EQ(popup->getBoarderNode()->getChildByTag(kLogo) != nullptr, c.hasLogo);
    }
}

// The layout gives its height as 0, so the column decides it: 130 + 20 + 130 = 280. The popup's
// height is then worked out backwards from the content, and the content area must come out at
// exactly 280 with a title as well as without.
TEST_F(PopupTest, APopupAroundALayoutAsTallAsItsPartsTakesItsHeightFromThem) {
    writePicture("tall.png", 60, 130);
    // A column of two pictures 130 high, 20 apart, which stands on the layout's bottom edge.
    const std::string path = writeFile("layout/fitted.json", R"({"width": 572, "height": 0, "parts": [
        {"type": "column", "tag": 1, "width": 572, "height": 0, "gap": 20, "parts": [
            {"type": "image", "imageName": "tall.png", "tag": 2}, {"type": "image", "imageName": "tall.png"}]}]})");
    for (const char* title : {"確認", ""}) {
        UIGenerator* content = UIGenerator::create(path);
        EXPECT_EQ(content->getContentSize(), Size(572, 280));
        const auto popup = opened(Popup::createAround(content, title));
        EXPECT_EQ(popup->getPopupSize().height, Popup::templateHeight({572, 280}, title));
        EXPECT_EQ(popup->getSpaceLayer()->getContentSize().height, 280);
        // The first picture reaches the top of the content area.
        EXPECT_EQ(findByTag(content, 2)->getBoundingBox().maxY(), 280);
        popup->remove();
        step(kAnimation);
    }
}

// Both buttons are of the same kind, so it is the side that decides: the right one leaves the
// popup open, the left one closes it and plays the cancel sound.
TEST_F(PopupTest, OnlyTheBackKindOfLeftButtonClosesAnEasyPopup) {
    const auto popup = opened(EasyPopup::createByTemplate(500, "確認"));
    EXPECT_EQ(popup->getCentralY(), 212);
    popup->addRightBtn(PopupButton::Back);
    popup->addLeftBtn(PopupButton::Back);
    EXPECT_EQ(popup->getLeftBtn()->getSEButtonType(), SEButtonTypeManager::SEButtonType::Cancel);
    tapTag(popup, Popup::kRightButton);
    EXPECT_TRUE(popup->getParent());
    tapTag(popup, Popup::kLeftButton);
    EXPECT_FALSE(popup->getParent());
}

TEST_F(PopupTest, InputErrorListsTheFailedChecksAndClosesOnlyByItsButton) {
    // An empty text stands for a check that passed and gets no line. The popup has its own order:
    // the length comes before the emoji, though the map names them the other way round.
    VariantMap checks{{"Emoji", "絵文字"}, {"NgWords", ""}, {"Length", "長さ"}};
    const auto popup = opened(PopupInputError::createFromJsonFile(PopupInputError::kLayout, true, checks));
    EXPECT_EQ(textOf(popup, 1040), "長さ\n絵文字\n");
    tap(kOutside);
    step(kAnimation);
    EXPECT_TRUE(popup->getParent());
    tapTag(popup, Popup::kCenterButton);
    EXPECT_FALSE(popup->getParent());
}

TEST_F(PopupTest, InvitationSendsTheCodeOrSaysWhichAppIsMissing) {
    test::RecordingHost host;
    UserModel* user = ModelManager::getInstance()->getUserModel();
    user->setInviteId("AB12");
    user->setGLMailText("INVITE_CODE-INVITE_CODE");
    user->setGLTwitterText("plain");
    const Invitation invitation;
    // The invitation has taken the code when it was created, so this later change must not appear
    // in the links.
    user->setInviteId("later");

    invitation.invite(invitationType::Mail);
    invitation.invite(invitationType::Twitter);
    // Every INVITE_CODE in a text is replaced, here both of them, and a text without one is sent
    // as it is.
    EXPECT_THAT(host.openedLinks, ElementsAre(EndsWith("body=AB12-AB12"), EndsWith("text=plain")));
    EXPECT_EQ(scene()->getChildrenCount(), 0);

    invitation.invite(invitationType::Line);
    step(kAnimation);
    EXPECT_THAT(allText(scene()), HasSubstr("LINEがインストール"));
    tapTag(scene(), Popup::kOKButton);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    // The models are shared through the manager, so they are dropped here to keep this user's
    // values out of other tests.
    ModelManager::destroyInstance();
}

// The frame is 720 wide and the layers 640, which leaves a band of (720 - 640) / 2 = 40 on each
// side. The taps at x 20 and 700 fall into those bands and must not close the popup.
TEST_F(PopupTest, WideSceneKeepsItsLayersBetweenTheBands) {
    auto* director = engine::Director::getInstance();
    director->setFrameSize({720, 960});
    director->setDesignResolutionSize(Display::kDesignSize, engine::ResolutionPolicy::FixedHeight);
    // The flag has to be set before the scene is created and is cleared straight after, so that it
    // affects this one scene.
    Display::_adjustFlag = true;
    director->replaceScene(BaseScene::create());
    Display::_adjustFlag = false;
    step();

    const auto popup = opened(prompt().get());
    EXPECT_EQ(Display::_adjustFrameWidth, 40);
    EXPECT_EQ(popup->getBoundingBox(), Rect(40, 0, 640, 960));
    tap({20, 100});
    tap({700, 100});
    EXPECT_THAT(events, ElementsAre("shown"));
}

// The two passes differ in showCloseButton alone, and the same tap outside closes the popup just
// when it is 1. The layout also joins a text to its parent by tag; the text whose parent 7 does
// not exist is left out and logged.
TEST_F(PopupTest, OlderPopupClosesOnATapOutsideOnlyWithACloseButton) {
    for (const int showsClose : {0, 1}) {
        const RefPtr popup = show(BasePopup::createFromJsonFile(
            writeFile("old.json", engine::format(
                                      R"({"width": 400, "height": 300, "showCloseButton": %d, "parts": [{"type": 9},
                {"type": 2, "fontSize": 20, "text": "順", "tag": 5}, {"type": 2, "fontSize": 20, "text": "番", "parent": 5},
                {"type": 2, "fontSize": 20, "text": "lost", "parent": 7}]})",
                                      showsClose))));
        popup->setMessage("です");
        EXPECT_EQ(allText(popup), "順番です");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("親を探しませんでした")));
        step(kAnimation);
        tap(kOutside);
        step(kAnimation);
        EXPECT_EQ(popup->getParent() == nullptr, showsClose == 1);
    }
    // A layout that cannot be read gives no popup at all, and one error.
    EXPECT_FALSE(BasePopup::createFromJsonFile(writeFile("old.json", "{")));
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace
