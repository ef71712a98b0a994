/*
 * Drives the running main scene through pushes, replacements and pops, and checks what stands once
 * they end: the order of the stack, the parts of the frame, overlays, popups and the textures in
 * the cache. A test asks shell() for a move and then reads stack(), which runs frames before it
 * collects the types. Straight after a request the current screen can still be the outgoing one,
 * so a test steps before it takes a pointer to the new screen. Tests that look inside a change
 * step frame by frame instead, because stack() would run past the moment they are after.
 */
#include "App/ChangePictures.h"
#include "App/GlobalNavigation.h"
#include "App/ScreenFactory.h"
#include "App/StatusArea.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "Layers/Character/CharacterUnit.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/Progress/PopupProgress.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/shell/ShellTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum LayerType;
using Animation = TransitionAnimationType;

// The helpers differ in whether they let time pass. expectStack and popupCount run frames first,
// so a change that was asked for just before has time to end, while expectFrameFor reads the frame
// as it stands and belongs after them.
class Stack : public ShellTest {
protected:
    /// The change has left the current screen whole, with its page, and nothing else behind.
    void expectStack(const std::vector<LayerType>& types, std::size_t sceneChildren) {
        // This comes first because stack() runs the frames that end the change; a pointer taken
        // earlier could be to the outgoing screen. A failed assertion leaves this helper but not
        // the test that called it.
        ASSERT_EQ(stack(), types);
        const BaseLayerMain* screen = shell()->getCurrentMainLayer();
        EXPECT_TRUE(screen->isRunning());
        // An animation cut off midway would leave a screen partly transparent or scaled, so both
        // are compared with their values at rest.
        EXPECT_EQ(screen->getOpacity(), 255);
        EXPECT_EQ(screen->getScaleX(), 1);
        // Callers count the children before their first move and pass the same number whether one,
        // two or three screens are stacked. A covered screen therefore adds nothing to the count,
        // and a cover or an outgoing screen left behind would raise it.
        EXPECT_THAT(shell()->getChildren(), SizeIs(sceneChildren));
        // One page for the whole stack: a covered or replaced screen has to have given up its own.
        EXPECT_THAT(host.pages, SizeIs(1));
        EXPECT_TRUE(EventControl::touchEnabled);
        expectFrameFor(screen->getCommonLayerConfigType());
    }

    /// Once the frames in between have run.
    long popupCount() {
        step(3);
        // Counts direct children of the scene, including classes derived from Popup. The children
        // are held by smart pointers, so each is turned into a plain pointer for the cast.
        return std::ranges::count_if(shell()->getChildren(), [](auto& child) { return dynamic_cast<Popup*>(&*child); });
    }

    /// The frame shows just the parts that the screen asked for, each in its place.
    void expectFrameFor(BaseLayerMain::CommonLayerConfigType config) {
        using enum BaseLayerMain::CommonLayerConfigType;
        // The three flags split a config into its parts. TitleAndNavigation, for example, gives no
        // status area, a title bar and navigation.
        const bool hasStatusArea = config == All || config == StatusAndNavigation;
        const bool hasTitleBar = config == All || config == TitleAndNavigation || config == TitleOnly;
        // Written as an exclusion: of the six configs used here, the four other than TitleOnly and
        // None show the navigation.
        const bool hasNavigation = config != TitleOnly && config != None;
        const LayerCommon* frame = shell()->getCommonLayer();
        const float top = frame->getLayerSize().height;
        SCOPED_TRACE(static_cast<int>(config));
        EXPECT_EQ(frame->getStatusArea()->isVisible(), hasStatusArea);
        EXPECT_EQ(frame->getTitleBar()->isVisible(), hasTitleBar);
        EXPECT_EQ(frame->getGlobalNavigation()->isVisible(), hasNavigation);
        if (hasTitleBar) {
            // The title bar hangs from the top edge and moves down by the status height only when
            // the status area shows. With All it lies at top - kStatusHeight, with TitleOnly at
            // top itself.
            EXPECT_EQ(frame->getTitleBar()->getPosition().y, top - (hasStatusArea ? LayerCommon::kStatusHeight : 0));
        }
        // The place of a hidden part is not checked, here or for the title bar above.
        if (hasNavigation) {
            EXPECT_EQ(frame->getGlobalNavigation()->getPosition().y, 0);
        }
    }
};

/// A screen that asks for a named frame.
class FramedScreen final : public BaseLayerMain {
public:
    // A failed base init returns false before any frame is chosen.
    bool init(SceneMain* scene, CommonLayerConfigType frame) {
        if (!initWithParentScene(scene)) return false;
        setCommonLayerConfig(frame);
        return true;
    }
};

TEST_F(Stack, ANamedFrameIsTheOneStoredAndLeavesTheContentWhatItsPartsDoNotTake) {
    using enum BaseLayerMain::CommonLayerConfigType;
    constexpr float kStatus = LayerCommon::kStatusHeight, kTitle = LayerCommon::kTitleBarHeight,
                    kNavigation = LayerCommon::kNavigationHeight;
    // Each row holds the heights taken from the content at the top and at the bottom. For All
    // these are the status area plus the title bar above and the navigation below; for None both
    // are 0 and the content has the full height.
    const struct {
        BaseLayerMain::CommonLayerConfigType frame;
        float top, bottom;
    } frames[] = {
        {All, kStatus + kTitle, kNavigation},      {StatusAndNavigation, kStatus, kNavigation},
        {TitleAndNavigation, kTitle, kNavigation}, {TitleOnly, kTitle, 0},
        {NavigationOnly, 0, kNavigation},          {None, 0, 0},
    };
    const float height = Display::_appVisibleSize.height;
    for (const auto& [frame, top, bottom] : frames) {
        SCOPED_TRACE(static_cast<int>(frame));
        // The screen is made for the scene but never put on its stack, so the config and the
        // content rectangle must be right from init alone.
        auto* screen = engine::makeWith<FramedScreen>(&FramedScreen::init, shell(), frame);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->getCommonLayerConfigType(), frame);
        // The origin is the lower edge, so it equals what the bottom takes, while the height loses
        // both ends.
        EXPECT_EQ(screen->getContentRect().origin.y, bottom);
        EXPECT_EQ(screen->getContentRect().size.height, height - top - bottom);
    }
}

TEST_F(Stack, AFirstScreenWithoutTheFrameComesWithoutItAndTheFrameThenKeepsOutOfSightUntilAScreenShowsIt) {
    // Starts a new scene in place of the fixture's, whose first screen was Information.
    SceneManager::goToMain(Title);
    // Before the title has been up long enough to make it.
    step(0.1);
    ASSERT_EQ(shell()->getCurrentMainLayer()->getCommonLayerConfigType(), BaseLayerMain::CommonLayerConfigType::None);
    EXPECT_EQ(shell()->getCommonLayer(), nullptr);
    // Once the first screen is up, or at the first change of screen.
    shell()->keepSharedPictures();
    ASSERT_NE(shell()->getCommonLayer(), nullptr);
    // The frame now exists, but the title still asks for None, so all three parts must be hidden
    // rather than missing: expectFrameFor reads each of them through its pointer.
    expectFrameFor(BaseLayerMain::CommonLayerConfigType::None);
    shell()->pushLayer(Information);
    EXPECT_THAT(stack(), ElementsAre(Title, Information));
    expectFrameFor(shell()->getCurrentMainLayer()->getCommonLayerConfigType());
    // The screen made before the frame reaches it as well.
    shell()->getLayersStack().front()->showGlobalNavigation(false);
    // The false passed above does not mean hidden: the navigation has to be visible after the
    // call.
    EXPECT_TRUE(shell()->getCommonLayer()->getGlobalNavigation()->isVisible());
}

TEST_F(Stack, TheMenuOpensAScreenInPlaceOrOverTheCurrentOneAsItsRowSays) {
    // The menu is gone once it has closed, so each choice is made on a menu of its own.
    const auto choose = [this](LayerType type) {
        // The popup is shown before the choice because removePopupAndTransition is given the menu
        // to close along with the screen to open. The long step covers both the closing and the
        // change that follows.
        Popup* menu = Popup::createByTemplate(300, "メニュー");
        ASSERT_TRUE(menu);
        menu->show();
        shell()->getCommonLayer()->removePopupAndTransition(menu, type);
        step(30);
    };
    // HandoffTop takes the place of the fixture's Information, so the stack stays one deep.
    // Information is then laid over HandoffTop, which gives two.
    choose(HandoffTop);
    EXPECT_THAT(stack(), ElementsAre(HandoffTop));
    choose(Information);
    EXPECT_THAT(stack(), ElementsAre(HandoffTop, Information));
}

TEST_F(Stack, EveryMoveEndsCleanlyWithEveryAnimation) {
    // Counted before any move, as the measure for every later check that nothing was left in the
    // scene.
    const std::size_t children = shell()->getChildren().size();
    using enum TransitionAnimationType;
    // Each round ends with Information alone, which is how it began, so the next animation starts
    // from the same stack and the same count of children. The last move gets there by dropping
    // both screens and opening a new Information as the root.
    for (const Animation animation : {None, CrossCover, FadeOut, Grow, Shrink, Loading}) {
        SCOPED_TRACE(static_cast<int>(animation));
        shell()->pushLayer(HandoffSettingTop, true, animation);
        expectStack({Information, HandoffSettingTop}, children);
        shell()->replaceLayer(HandoffTop, true, animation);
        expectStack({Information, HandoffTop}, children);
        shell()->popLayer(true, animation);
        expectStack({Information}, children);
        shell()->pushLayer(HandoffTop, true, animation);
        expectStack({Information, HandoffTop}, children);
        shell()->replaceLayerAsRootLayer(Information, true, animation);
        expectStack({Information}, children);
    }
}

TEST_F(Stack, ACoverComesInAtOnceAndTheScreenIsBuiltUnderItOnceItsPicturesAreDecoded) {
    const std::vector<std::string> pictures = ScreenFactory::pictures(PresentboxHistory, {});
    // Some pictures must still be undecoded, or the checks below on the time before they are in
    // would have nothing to observe.
    ASSERT_THAT(ChangePictures::notDecoded(pictures), SizeIs(testing::Ge(2)));
    const BaseLayerMain* outgoing = shell()->getCurrentMainLayer();
    // The cover is a child of the outgoing screen and is found by its z-order of 65535. The
    // captured pointer stays good after the switch because a push keeps the outgoing screen on the
    // stack; with a replacement it could dangle.
    const auto cover = [outgoing]() -> const engine::Node* {
        const auto& children = outgoing->getChildren();
        const auto found =
            std::ranges::find(children, 65535, [](const auto& child) { return child->getLocalZOrder(); });
        return found == children.end() ? nullptr : found->get();
    };
    // The cover starts to come in as the screen is asked for, before its pictures are decoded.
    shell()->pushLayer(PresentboxHistory);
    ASSERT_TRUE(cover());
    EXPECT_TRUE(shell()->isChanging());
    // No frame has run since the request, so the old screen is still the current one although the
    // change has begun.
    EXPECT_EQ(shell()->getCurrentMainLayer(), outgoing);
    EXPECT_THAT(ChangePictures::notDecoded(pictures), testing::Not(testing::IsEmpty()));
    // They come in while it does, and the screen is built under it once they are all in.
    int frames = 0;
    // Runs one frame at a time to stop at the very frame in which the new screen becomes current.
    // The limit of 30 makes a switch that never comes fail at the next assertion instead of
    // looping forever.
    for (; shell()->getCurrentMainLayer() == outgoing && frames < 30; ++frames) step();
    ASSERT_EQ(shell()->getCurrentMainLayer()->getLayerType(), PresentboxHistory);
    EXPECT_THAT(ChangePictures::notDecoded(pictures), testing::IsEmpty());
    ASSERT_TRUE(cover());
    EXPECT_LT(cover()->getOpacity(), 255);
    // The change takes the time of its two halves, counted from the frame that asked for it.
    stepFrames(60 - frames);
    EXPECT_FALSE(shell()->isChanging());
    EXPECT_EQ(shell()->getCurrentMainLayer()->getOpacity(), 255);
    // Read last, since stack() runs further frames and would hide a change that took too long.
    EXPECT_THAT(stack(), ElementsAre(Information, PresentboxHistory));
}

TEST_F(Stack, EachScreenHasTheMusicOfItsKindAndTheStoryFadesItOut) {
    // The order of the rows matters. Story follows MyPage, so 301 is playing when it is asked for,
    // and kNone then means that the music was taken away; the row after it shows that music starts
    // again from silence. ScenarioEventMiniGame shares 303 with MiniGameTop, while its history has
    // the 304 of the event.
    const std::pair<LayerType, int> cases[] = {
        {EventGacha, 302},
        {MiniGameTop, 303},
        {ScenarioEventMiniGame, 303},
        {ScenarioEvent, 304},
        {ScenarioEventHelp, 304},
        {Birthday, 301},
        {CampaignTop, 301},
        {MyPage, 301},
        {Story, sound::kNone},
        {ScenarioEventMiniGameHistory, 304},
    };
    for (const auto& [type, music] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        shell()->playBGM(type);
        step(0.1);
        EXPECT_EQ(SoundManager::getInstance()->getPlayingBgmSoundId(), music);
    }
}

TEST_F(Stack, AWishDuringAChangeWaitsAndAnImpossibleOneIsDropped) {
    const std::size_t children = shell()->getChildren().size();
    // No frame runs between these three requests. The type made from 999 must leave no screen
    // behind, and must not keep the pop after it from being dealt with.
    shell()->pushLayer(Information);
    shell()->pushLayer(static_cast<LayerType>(999));
    shell()->popLayer();
    expectStack({Information}, children);

    shell()->pushLayer(HandoffSettingTop);
    // Far enough to be inside the change and not past it, so the next two wishes both arrive while
    // it runs.
    step(0.2);
    shell()->pushLayer(HandoffTop);
    // The back key is treated differently from the push before it: HandoffTop still arrives and
    // all three screens remain, so the key press was not kept for later.
    pressBack();
    expectStack({Information, HandoffSettingTop, HandoffTop}, children);
    // Goes from three screens to one in a single move.
    shell()->popToRootLayer();
    expectStack({Information}, children);
}

TEST_F(Stack, WhatAScreenDecodedAheadLastsAsLongAsTheScreenOutsideTheTimesItIsCovered) {
    // No sprite ever shows this picture, so whether it stays in the cache depends on the screen's
    // own hold on it.
    const std::string ahead = writePicture("ahead.png", 300, 300);
    auto* cache = engine::TextureCache::getInstance();
    shell()->pushLayer(HandoffTop, true);
    // Called for the frames it runs, not for its result: without them the prefetch below could go
    // to Information, which is about to be covered.
    stack();
    int done = 0;
    // The callback counts its calls, so a second call would be noticed as well as a missing one.
    shell()->getCurrentMainLayer()->prefetchPictures({ahead}, [&] { ++done; });
    step(1);
    EXPECT_EQ(done, 1);
    // Covered, it lets go of it, and decodes it again as it is uncovered.
    shell()->pushLayer(HandoffSettingTop, true);
    // Asked for while the push before it is still under way, so it waits its turn. HandoffTop
    // stays covered through both changes and must not take the picture back in between.
    shell()->replaceLayer(Information, true);
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop, Information));
    EXPECT_FALSE(cache->getTextureForKey(ahead));
    shell()->popLayer(true);
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop));
    // Drops the textures that nothing but the cache holds. The picture surviving this shows that
    // the uncovered screen holds it again, and not that it merely lingered.
    cache->removeUnusedTextures();
    EXPECT_TRUE(cache->getTextureForKey(ahead));
    // A replaced screen lets go of the pictures that only the cache holds.
    shell()->replaceLayerAsRootLayer(HandoffSettingTop, true);
    EXPECT_THAT(stack(), ElementsAre(HandoffSettingTop));
    EXPECT_FALSE(cache->getTextureForKey(ahead));
}

TEST_F(Stack, AReplacedScreensPicturesGoOnceTheCoverHidesItWhileTheNextIsUncovered) {
    auto* cache = engine::TextureCache::getInstance();
    const std::string large = writePicture("leaving.png", 1100, 300);
    shell()->pushLayer(HandoffTop, true);
    stack();
    // The sprite holds the texture and belongs to the screen, so the texture can go only when the
    // outgoing screen lets go of it.
    shell()->getCurrentMainLayer()->addChild(engine::Sprite::create(large));
    // Not only once the change has ended: the screen that comes in would be shown beside them.
    shell()->replaceLayer(HandoffSettingTop, true);
    // Stops at the first frame in which the texture is gone, or after 120 frames. Using stack()
    // here would run to the end of the change and lose the moment.
    for (int frame = 0; cache->getTextureForKey(large) && frame < 120; ++frame) step();
    EXPECT_FALSE(cache->getTextureForKey(large));
    // Still changing in that same frame, which is what proves that the release did not wait for
    // the end of the change.
    EXPECT_TRUE(shell()->isChanging());
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffSettingTop));
}

TEST_F(Stack, ACoveredScreenLetsItsLargePicturesGoAndShowsThemAgainOnceUncovered) {
    auto* cache = engine::TextureCache::getInstance();
    const std::string large = writePicture("large.png", 1100, 300), small = writePicture("small.png", 40, 40);
    shell()->pushLayer(HandoffTop, true);
    stack();
    BaseLayerMain* covered = shell()->getCurrentMainLayer();
    engine::Sprite* background = engine::Sprite::create(large);
    // Only part of the 1100 by 300 picture is shown, so a sprite restored with the full picture as
    // its rectangle would be caught below.
    background->setTextureRect({10, 20, 500, 200});
    engine::Sprite* badge = engine::Sprite::create(small);
    covered->addChild(background);
    covered->addChild(badge);

    // Both ways of changing are tried on the same two sprites, so the second round also checks
    // that a sprite once restored can let go and come back again.
    for (const Animation animation : {Animation::CrossCover, Animation::None}) {
        SCOPED_TRACE(static_cast<int>(animation));
        shell()->pushLayer(HandoffSettingTop, true, animation);
        EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop, HandoffSettingTop));
        step(1);
        // Covered, the sprite has no texture but remembers the path to load it from. Its content
        // size stays at 500 by 200, so whatever is laid out by that size does not shift.
        EXPECT_EQ(background->getTexture(), nullptr);
        EXPECT_EQ(background->getTextureLetGo(), large);
        EXPECT_FALSE(cache->getTextureForKey(large));
        EXPECT_EQ(background->getContentSize(), Size(500, 200));
        // A small picture lies on a page that others share.
        EXPECT_TRUE(badge->getTexture());

        shell()->popLayer(true, animation);
        EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop));
        // Asserted, not just expected, because the checks that follow are about a texture that is
        // there.
        ASSERT_TRUE(background->getTexture());
        EXPECT_EQ(background->getTexture(), cache->getTextureForKey(large));
        EXPECT_EQ(background->getTextureRect(), Rect(10, 20, 500, 200));
        // An empty path marks that nothing is waiting to be restored.
        EXPECT_TRUE(background->getTextureLetGo().empty());
    }
    // One given another picture while covered keeps that one.
    shell()->pushLayer(HandoffSettingTop, true);
    stack();
    const std::string other = writePicture("other.png", 1100, 300);
    // The sprite still remembers large.png at this point. Setting a new picture has to cancel
    // that, or uncovering the screen would put the old one back over other.png.
    background->setTexture(other);
    shell()->popLayer(true);
    stack();
    EXPECT_EQ(background->getTexture(), cache->getTextureForKey(other));
}

TEST_F(Stack, TheLargePicturesDecodedAheadOfAScreenAreOnesThatItShows) {
    const std::string characters = R"({"chara_list": [{"chara_mst_id": 1, "open_type": 2}, {"chara_mst_id": 2},
        {"chara_mst_id": 3}, {"chara_mst_id": 4}, {"chara_mst_id": 5}, {"chara_mst_id": 6}, {"chara_mst_id": 7}]})";
    // The same JSON goes to both world.answer and serve, so a screen finds the same seven
    // characters whichever of the two it reads.
    world.answer("selectableChara", characters);
    serve(R"({"selectableChara": )" + characters + "}");
    const struct {
        LayerType type;
        VariantMap arguments;
    } screens[] = {
        {CharacterList, {}},
        {FavorableUp, {{"total_love_p_c", VariantMap{{"add_love_p_a", 8}, {"add_love_p_b", 1}}}}},
        {AlbumCharacterTop, {{"character_id", 1}}},
        {ParaCheck, {{"mission_id", 119}}},
        {ParaCheckClear, {{"mission_id", 119}}},
        {MyPage, {}},
    };
    // The character list's first-visit guide comes with an animated change, and these changes are not.
    UserConfig::getInstance()->completedFirstAccess(UserConfig::TutorialFirstAccessType::CharacterList);
    // Each screen becomes the root in turn, so the one before it is gone and cannot be what keeps
    // a picture in the cache.
    for (const auto& [type, arguments] : screens) {
        SCOPED_TRACE(static_cast<int>(type));
        // My Page's are decoded while the splash waits for the answers that it is built from.
        const std::vector<std::string> pictures =
            type == MyPage ? LayerMyPage::picturesAtOpen() : ScreenFactory::pictures(type, arguments);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        EXPECT_THAT(pictures, SizeIs(testing::Ge(2)));
        shell()->replaceLayerAsRootLayer(type, arguments, false);
        ASSERT_THAT(stack(), ElementsAre(type));
        step(1);
        // Once the change has ended, the cache keeps only what the screen holds.
        for (const std::string& picture : pictures)
            EXPECT_TRUE(engine::TextureCache::getInstance()->getTextureForKey(picture)) << picture;
    }
}

TEST_F(Stack, TheCharacterListDressesEveryUnitOutOfSightWithThePicturesDecodedForIt) {
    const std::string characters = R"({"chara_list": [{"chara_mst_id": 1}, {"chara_mst_id": 2}, {"chara_mst_id": 3},
        {"chara_mst_id": 4}, {"chara_mst_id": 5}, {"chara_mst_id": 6}, {"chara_mst_id": 7}]})";
    world.answer("selectableChara", characters);
    serve(R"({"selectableChara": )" + characters + "}");
    shell()->replaceLayerAsRootLayer(CharacterList, {}, false);
    ASSERT_THAT(stack(), ElementsAre(CharacterList));
    std::vector<const CharacterUnit*> units;
    // Walks the whole tree, since the units may lie at any depth. A lambda cannot name itself, so
    // it is handed to itself as the first argument.
    const auto collect = [&](const auto& self, const engine::Node& node) -> void {
        if (const auto* unit = dynamic_cast<const CharacterUnit*>(&node)) units.push_back(unit);
        for (const auto& child : node.getChildren()) self(self, *child);
    };
    collect(collect, *shell()->getCurrentMainLayer());
    // Enough units must be found for the loops over them to mean something.
    ASSERT_THAT(units, SizeIs(testing::Gt(4)));
    step(1);
    for (const CharacterUnit* unit : units) EXPECT_TRUE(unit->isDressed());
    // The pictures came decoded from the worker, and stay while the units hold them.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // The textures without an owner have just been dropped, so each path still found is held by
    // something besides the cache.
    for (const CharacterUnit* unit : units) {
        for (const std::string& picture : unit->getPicturePaths())
            EXPECT_TRUE(engine::TextureCache::getInstance()->getTextureForKey(picture)) << picture;
    }
}

TEST_F(Stack, TheCharacterListsPicturesAreDecodedWhileTheChoiceOfAPartnerIsAnnounced) {
    shell()->replaceLayerAsRootLayer(EnterCharacterSelect, {}, false);
    ASSERT_THAT(stack(), ElementsAre(EnterCharacterSelect));
    step(1);
    // These are the pictures of the character list, a screen that this test never opens. Finding
    // them in the cache shows that the screen now on the stack had them decoded.
    const std::vector<std::string> pictures = LayerCharacterList::picturesAtOpen();
    EXPECT_THAT(pictures, SizeIs(testing::Ge(2)));
    for (const std::string& picture : pictures)
        EXPECT_TRUE(engine::TextureCache::getInstance()->getTextureForKey(picture)) << picture;
}

TEST_F(Stack, TheCharacterListsFirstVisitGuideIsDecodedWithTheScreenAndOnlyThen) {
    using Guide = UserConfig::TutorialFirstAccessType;
    const std::vector<std::string> guide = TutorialBaseLayer::picturesOf(Guide::CharacterList);
    ASSERT_THAT(guide, SizeIs(testing::Gt(5)));  // With the guide's character.
    // The rest depends on the first visit not being recorded yet.
    ASSERT_FALSE(UserConfig::getInstance()->getFirstAccess(Guide::CharacterList));
    EXPECT_THAT(ScreenFactory::pictures(CharacterList, {}), testing::IsSupersetOf(guide));
    // The record of the first visit is the one thing that changes between the two calls, so it
    // alone decides whether the guide's pictures are in the list.
    UserConfig::getInstance()->completedFirstAccess(Guide::CharacterList);
    EXPECT_THAT(ScreenFactory::pictures(CharacterList, {}), testing::Not(testing::Contains(guide.back())));
}

TEST_F(Stack, AViewBuiltOutOfSightShowsWholeInTheNextFrameAsTheOverlayGoes) {
    BaseLayerMain* screen = shell()->getCurrentMainLayer();
    // Stands for what was on the screen before the build, which must stay visible throughout.
    auto* kept = engine::Node::create();
    screen->addChild(kept);
    screen->showLoadingLayer(false, LoadingType::Normal);
    // Both are set inside the builder, which runs during the first step below; the captures by
    // reference hold because the test is still running then.
    engine::Node *shown = nullptr, *hidden = nullptr;
    // Built from a timer, whose frame then runs what is posted.
    screen->scheduleOnce("build", 0, [&](float) {
        screen->buildOutOfSight(
            [&] {
                shown = engine::Label::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "薔薇");
                screen->addChild(shown, -1);
                hidden = engine::Node::create();
                hidden->setVisible(false);
                screen->addChild(hidden);
            },
            LoadingType::Normal);
    });
    // The timer fires and the view is built. Its label is hidden although the builder left it
    // visible, the older node is untouched, and the overlay is still up.
    step();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(shell()->hasLoadingOverlay());
    // One frame later the label shows and the overlay is gone. The node that the builder hid
    // itself stays hidden, so each node gets back its own state and is not simply made visible.
    step();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_FALSE(shell()->hasLoadingOverlay());
}

TEST_F(Stack, AnOverlayHoldsTheBackKeyAndNeverOutlivesItsScreen) {
    // A second screen gives the back key something to leave; on the root alone, a press that got
    // through could go unnoticed.
    shell()->pushLayer(HandoffSettingTop, false);
    for (const LoadingType type : {LoadingType::Simple, LoadingType::Normal}) {
        shell()->showLoadingLayer(true, type);
        pressBack();
        EXPECT_THAT(stack(), SizeIs(2));
        shell()->hideLoadingLayer(false, type);
    }

    shell()->showLoadingLayer(true, LoadingType::Normal);
    // The replacement follows with no frame in between, so the overlay is caught while it is being
    // hidden and has to go with the screen.
    shell()->hideLoadingLayer(true, LoadingType::Normal);
    shell()->replaceLayer(HandoffTop, false);
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop));
    EXPECT_FALSE(shell()->hasLoadingOverlay());
    // The key works again and leaves one screen, so no hold on it was left behind by the overlay.
    pressBack();
    EXPECT_THAT(stack(), ElementsAre(Information));
}

TEST_F(Stack, APopupGoesWithTheScreenThatOpenedIt) {
    shell()->pushLayer(HandoffSettingTop, false);
    step(1);
    // Opened by an answer after the screen had already asked to leave, and while a change waits.
    Popup::createPrompt("保存しました。")->show();
    shell()->popLayer();
    // popupCount runs the frames that end the change before it counts, so it is called ahead of
    // the check on the stack.
    EXPECT_EQ(popupCount(), 0);
    EXPECT_THAT(stack(), ElementsAre(Information));

    shell()->pushLayer(HandoffSettingTop, true);
    // Puts the next two calls inside the running push: the replacement has to wait, and the popup
    // opens before the screen underneath has settled.
    step(0.1);
    shell()->replaceLayer(HandoffTop, false);
    Popup::createPrompt("保存しました。")->show();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop));
    EXPECT_TRUE(EventControl::touchEnabled);
}

TEST_F(Stack, APopupActsOnTheSceneItLiesOverAndOnNoneOnceThatSceneHasGone) {
    // The strong reference keeps the popup alive after its scene is gone, which the last check
    // needs. Until it is shown it lies over no scene, so it has no navigator.
    const RefPtr<Popup> popup = Popup::createPrompt("お知らせ");
    EXPECT_EQ(Navigator::of(popup), nullptr);
    popup->show();
    // A weak pointer, because a strong one would keep the old scene alive and the check that it
    // has gone could not pass.
    const WeakPtr<SceneMain> first = shell();
    EXPECT_EQ(Navigator::of(popup), first.get());

    // A popup kept past its scene, as a flow may keep one, reaches neither that scene nor the one that follows.
    SceneManager::goToMain(Information);
    step(1);
    // A new scene is running by now, so the null for the popup further down is not just for want
    // of a scene.
    ASSERT_NE(shell(), nullptr);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(Navigator::of(popup), nullptr);
}

TEST_F(Stack, TheProgressChartOpensOnceOverTheScreenThatAskedForItAfterItsPicturesAreDecoded) {
    shell()->pushLayer(HandoffSettingTop, false);
    step(1);
    // A second tap while the pictures are decoded opens no second chart.
    PopupProgress::showFor(1, shell());
    PopupProgress::showFor(1, shell());
    EXPECT_EQ(popupCount(), 1);
    // Clears the first chart, so that the count of 0 at the end can only be about the request that
    // follows.
    shell()->hideAllPopups();
    EXPECT_EQ(popupCount(), 0);

    // Nor does it open over the next screen once the one that asked has gone.
    PopupProgress::showFor(1, shell());
    // Sent before any frame has run, so the screen that asked leaves while the chart is still to
    // open.
    shell()->popLayer(false);
    EXPECT_EQ(popupCount(), 0);
    EXPECT_THAT(stack(), ElementsAre(Information));
}

TEST_F(Stack, AFingerDownWhenTheScreenStartsToLeaveLiftsOffWithoutATap) {
    shell()->pushLayer(HandoffSettingTop, false);
    step(1);
    int taps = 0;
    auto* button = KRTButton::create("common/button/common_button_ok.png");
    button->setPosition(shell()->getCurrentMainLayer()->getContentSize().center());
    button->setTouchEndCallback([&](Ref*) { ++taps; });
    shell()->getCurrentMainLayer()->addChild(button);
    step(0.1);
    // Worked out while the button is in place and kept, since the finger lifts at this point after
    // the screen has been asked to leave.
    const Vec2 middle = button->getWorldBoundingBox().center();

    // Down, leave and up follow each other with no frame between. The lift must not reach the
    // callback, though it falls on the very spot where the button was pressed.
    touchDown(middle);
    shell()->replaceLayer(HandoffTop, true);
    touchUp(middle);
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(stack(), ElementsAre(Information, HandoffTop));
    // Both flags are static and outlive the screen. Left wrong, they would affect touches on the
    // screens that come after.
    EXPECT_TRUE(EventControl::touchEnabled);
    EXPECT_FALSE(EventControl::isTouching);
}

TEST_F(Stack, ALargeDownloadIsAskedAboutAndDecliningKeepsItQueued) {
    ResourceDBHelper::addDownloadQue("avatar", server().url() + "/avatar.zip", "", 20'000'001);
    SceneManager::goToSplash();
    step(1);
    // Asserted because the next lines read the dialog through this pointer.
    ASSERT_TRUE(host.dialog);
    EXPECT_EQ(host.dialog->title, "データダウンロード");
    // After the refusal the title is the only screen, with no overlay over it and no web page
    // open.
    host.press(kCancel);
    EXPECT_THAT(stack(), ElementsAre(Title));
    EXPECT_FALSE(shell()->hasLoadingOverlay());
    EXPECT_THAT(host.pages, testing::IsEmpty());
    // The one entry is that queued at the start: declining neither fetched nor removed it.
    EXPECT_EQ(ResourceDBHelper::getCountDownloadQue(DownloadType::All), 1);
}

}  // namespace
