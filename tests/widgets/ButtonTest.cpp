/*
 * Drives the touchable widgets with simulated fingers and compares the callbacks they report, the
 * sounds they play and the pictures they show. ButtonTest writes the pictures and the sound list,
 * and its place() puts a button on a known square with noting callbacks. EveryButton repeats a
 * common set of touch tests for each row of kKinds, so a rule stated there binds all the kinds at
 * once. The remaining tests cover what belongs to one widget, such as badges, toggles,
 * nine-patches and the repeating number input. Reading heard() also starts the record afresh, so
 * each check sees only what came after the one before.
 */
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Buttons/GlobalNavigationButton.h"
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/NumberInput.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/input/EventDispatcher.h"
#include "tests/widgets/WidgetTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// kOn is the centre of the square that place() covers, and kOff lies far outside it.
constexpr Vec2 kOn{150, 150}, kOff{500, 900};

class ButtonTest : public WidgetTest {
protected:
    ButtonTest() {
        for (const char* name : {"a.png", "b.png", "c.png"}) writePicture(name, 100, 100);
        // The list has to be on disk before loadMaster() reads it, and takeSound() can only notice
        // sounds that have an entry here.
        writeFile("sound/json/sound.json",
                  R"([{"sound_id": 312, "sound_type": "SE"}, {"sound_id": 313, "sound_type": "SE"},
                                               {"sound_id": 314, "sound_type": "SE"}])");
        SoundManager::getInstance()->loadMaster();
    }

    /// Covers (100, 100) to (200, 200), and notes its callbacks.
    template <class T>
    RefPtr<T> place(T* button) {
        // T may be plain Node, as in EveryButton, which has no touch callbacks of its own, so the
        // touch side is reached by a cast across the hierarchy.
        auto* touchable = dynamic_cast<Touchable*>(button);
        touchable->setTouchBeganCallback(note("began"));
        touchable->setTouchEndCallback(note("tap"));
        touchable->setTouchCancelCallback(note("cancel"));
        // With the anchor in the corner, the position given to show() is the lower left corner,
        // whatever anchor the widget was created with.
        button->setAnchorPoint(anchor::kBottomLeft);
        return show(button, {100, 100});
    }

    /// The button sound played since the last call, or `sound::kNone`.
    static int takeSound() {
        int played = sound::kNone;
        for (int id : {sound::kOk, sound::kCancel, sound::kTab}) {
            SoundModel* entry = SoundManager::getInstance()->getSoundBySoundId(id);
            if (!entry || entry->getPlaySoundId() == SoundModel::kNeverPlayed) continue;
            // Marking the entry as unplayed again is what limits the next call to newer sounds.
            // The loop runs on to the end, so if several were played, the last one in the list is
            // returned.
            entry->setPlaySoundId(SoundModel::kNeverPlayed);
            played = id;
        }
        return played;
    }
};

// One row of expectations. The factories return Node so that unrelated button classes fit one
// table; a pressedScale of 1 means that the button does not shrink, and a sound of -1 that it
// stays silent.
struct Kind {
    const char* name;
    Node* (*create)();
    float pressedScale;
    int soundInside;
    int soundOutside;
};

constexpr auto kTab = SEButtonType::Tab;
// The sound type passed in does not decide everything: the toggle is given kTab like its
// neighbours, yet is expected to play 312, and to play it after a release outside too.
const Kind kKinds[] = {
    {"Image", []() -> Node* { return KRTButton::create("a.png", "b.png", "", 0, kTab); }, 0.92f, 314, -1},
    {"FixedPriority", []() -> Node* { return KRTButton::create("a.png", "", "", -5); }, 0.92f, 312, -1},
    {"Toggle", []() -> Node* { return ButtonToggle::create("a.png", "b.png", "", false, 0, kTab); }, 0.92f, 312, 312},
    {"NinePatch", []() -> Node* { return NinePatchTouchableSprite::createWithFile("a.png", 0, kTab); }, 0.92f, 314,
     313},
    {"Springy", []() -> Node* { return ExpandTouchableSprite::create("a.png", true, "", 0, kTab); }, 0.92f, 314, 314},
    {"Navigation", []() -> Node* { return GlobalNavigationButton::create("a.png", "a.png", ""); }, 1, -1, -1},
};

// Runs each TEST_P below once per row of kKinds, with a fresh button every time.
class EveryButton : public ButtonTest, public testing::WithParamInterface<Kind> {
protected:
    void expectAtRest() {
        // The release is animated, so the button gets time to return before its resting state is
        // compared.
        step(0.2);
        EXPECT_FALSE(EventControl::isTouching);
        EXPECT_EQ(button_->getColor(), color::kWhite);
        EXPECT_FLOAT_EQ(button_->getScale(), 1);
        EXPECT_EQ(button_->getAnchorPoint(), anchor::kBottomLeft);
        EXPECT_EQ(button_->getPosition(), Vec2(100, 100));
        EXPECT_THAT(shown(button_), ElementsAre("a.png"));
    }

    // Base classes are constructed first, so the pictures exist by the time this initializer
    // creates the button. The reference keeps the button alive while a test takes it off the
    // scene.
    RefPtr<Node> button_ = place(GetParam().create());
};
INSTANTIATE_TEST_SUITE_P(, EveryButton, testing::ValuesIn(kKinds), [](const auto& info) { return info.param.name; });

TEST_P(EveryButton, IsPressedInPlaceAndTapsOnlyWhenReleasedInside) {
    touchDown(kOn);
    EXPECT_FLOAT_EQ(button_->getScale(), GetParam().pressedScale);
    EXPECT_EQ(button_->getColor(), color::kGray);
    // Shrinking about the corner anchor alone would move the centre to (146, 146); the button has
    // to shrink about its middle.
    EXPECT_LT(button_->getBoundingBox().center().distance(kOn), 0.01);
    // The edge of the button as it was before it shrank.
    touchUp({199.5, 100.5});
    // At a scale of 0.92 the button spans 104 to 196, so the finger was lifted outside the
    // shrunken picture and still counts as inside.
    EXPECT_EQ(heard(), "began tap");
    EXPECT_EQ(takeSound(), GetParam().soundInside);
    expectAtRest();

    drag(kOn, kOff);
    // The number of cancel calls is left open; what matters is that there is at least one and no
    // tap.
    EXPECT_THAT(heard(), testing::MatchesRegex("began( cancel)+"));
    EXPECT_EQ(takeSound(), GetParam().soundOutside);
    expectAtRest();
}

TEST_P(EveryButton, LetsGoWhenTheTouchIsCancelledOrItLeavesTheScene) {
    touchDown(kOn);
    touchCancel();
    EXPECT_EQ(heard(), "began cancel");
    expectAtRest();

    touchDown(kOn);
    // Leaving the scene ends the press quietly: the button is at rest again, but no cancel is
    // reported, as the lone "began" below shows.
    button_->removeFromParent();
    expectAtRest();
    show(button_.get());
    // This finger went down before the removal, so lifting it over the returned button must not
    // make a tap.
    touchUp(kOn);
    EXPECT_EQ(heard(), "began");
    tap(kOn);
    EXPECT_EQ(heard(), "began tap");
}

TEST_P(EveryButton, ObeysTheGateOnlyWhenATouchBegins) {
    touchDown(kOn);
    // The first touch began while the gate was open and may finish as a tap; the second begins
    // while it is closed and is ignored entirely. Hence a single "began tap".
    EventControl::touchEnabled = false;
    touchUp(kOn);
    step(0.2);
    tap(kOn);
    // The flag is static and outlives the test, so it is opened again for those that follow.
    EventControl::touchEnabled = true;
    EXPECT_EQ(heard(), "began tap");
}

TEST_P(EveryButton, KeepsASecondFingerOffEveryButton) {
    show(KRTButton::create("c.png"), kOff)->setTouchEndCallback(note("other"));
    touchDown(kOn);
    using enum EventDispatcher::TouchPhase;
    for (Vec2 point : {kOn, kOff}) {
        // Finger 7 goes straight to the dispatcher while the first finger still holds the button.
        // It taps both buttons, and neither may hear of it.
        for (auto phase : {Began, Ended}) scene()->getEventDispatcher()->dispatchTouch(phase, 7, point, 1136);
    }
    touchUp(kOn);
    tap(kOff);
    EXPECT_EQ(heard(), "began tap other");
}

TEST_P(EveryButton, MayRemoveItselfFromItsCallbacks) {
    const auto remove = [](Node* sender) { sender->removeFromParent(); };
    dynamic_cast<Touchable&>(*button_).setTouchEndCallback(remove);
    auto* other = show(GetParam().create(), kOff);
    dynamic_cast<Touchable&>(*other).setTouchBeganCallback(remove);
    // Gives up the fixture's reference, so that removal from the scene inside the callback can
    // destroy the button while its own touch handling is still running.
    button_.reset();
    tap(kOn);
    tap(kOff);
    step();
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(ButtonTest, ARefusedTouchReachesWhatLiesBeneath) {
    show(TouchableSprite::create("c.png"), kOn)->setTouchEndCallback(note("beneath"));
    // Each way of refusing is tried on a new toggle laid over the earlier ones, so those must go
    // on refusing as well. Switching a toggle on is among them: one that is already on lets the
    // touch through.
    const std::function<void(ButtonToggle*)> refusals[] = {
        [](auto* top) { top->setVisible(false); },
        [](auto* top) { top->setIsEnabled(false); },
        [](auto* top) { top->setTouchEnable(false); },
        [](auto* top) { top->setStatus(true); },
        [](auto* top) {
            // The area is in scene coordinates: (150, 150) lies outside 0 to 120, whereas the same
            // point measured from the button's corner, (50, 50), would lie inside.
            top->setEffectiveRect({0, 0, 120, 120});
        },
    };
    for (const auto& refuse : refusals) {
        refuse(place(ButtonToggle::create("a.png", "b.png", "", false)));
        tap(kOn);
        EXPECT_EQ(heard(), "beneath");
    }
}

TEST_F(ButtonTest, DistanceAndTimeTellTapsSingleTapsAndLongPressesApart) {
    const auto sprite = place(TouchableSprite::create("a.png"));
    sprite->setSingleTapCallback(note("single"));
    sprite->setLongPressCallback(note("long"));
    // A limit of -1 sets no bound on the finger's travel. Moving 49 still makes a single tap but
    // 52 only a tap, holding still for 0.8 seconds makes a long press in place of a tap, and
    // moving 31 against a limit of 30 cancels.
    const struct {
        int limit;
        float distance;
        double seconds;
        const char* expected;
    } cases[] = {{-1, 49, 0.6, "began tap single"},
                 {-1, 52, 0.1, "began tap"},
                 {-1, 0, 0.8, "began long"},
                 {-1, 0, 0.1, "began tap single"},
                 {30, 31, 0.8, "began cancel"}};
    for (const auto& each : cases) {
        sprite->setMaxTouchesDistance(each.limit);
        swipe({110, 150}, each.distance, each.seconds);
        EXPECT_EQ(heard(), each.expected);
    }
}

TEST_F(ButtonTest, TheBadgeFitsItsCount) {
    auto* button = KRTButton::create("a.png");
    // One button is given every count in turn, so pictures left over from the previous badge would
    // show up in the list.
    const auto badge = [&](int count, bool isNumber) {
        button->showBatch(count, isNumber);
        return shown(button->getBatch());
    };
    // A single digit is drawn on its plate.
    EXPECT_THAT(badge(9, true), ElementsAre("common_batch_digit_9.png"));
    EXPECT_THAT(badge(3, false), ElementsAre("common_batch_heart.png", "common_batch_number_3.png"));
    EXPECT_THAT(badge(10, true), ElementsAre("common_batch_double_digits.png", "10"));
    // Larger counts are capped at "99", and only the wider plate tells 120 from 99.
    EXPECT_THAT(badge(120, true), ElementsAre("common_batch_triple_digits.png", "99"));
    EXPECT_THAT(badge(0, true), ElementsAre());
}

TEST_F(ButtonTest, ANinePatchFollowsTheFingerAndKeepsItsShapeWhenReskinned) {
    const auto button = place(NinePatchButtonToggle::create("a.png", "b.png", "c.png", false));
    button->setContentSize({200, 100});
    button->setCapInsets({10, 10, 80, 80});
    button->addCenterLabel(20, "はい", color::kWhite, true);
    touchDown(kOn);
    touchMove(kOff);
    touchMove(kOn);
    touchUp(kOn);
    // Sliding off cancels the press, and sliding back begins a new one instead of resuming the
    // old.
    EXPECT_EQ(heard(), "began cancel began tap");

    button->setStatus(true);
    EXPECT_THAT(shown(button), ElementsAre("b.png", "はい"));
    button->setTouchEnable(false);
    EXPECT_THAT(shown(button), ElementsAre("c.png", "はい"));
    // The pictures are 100 by 100, so a change of picture that took over the new one's size would
    // lose the width of 200 set above.
    EXPECT_EQ(button->getBoundingBox(), Rect(100, 100, 200, 100));
    EXPECT_EQ(button->getCapInsets(), Rect(10, 10, 80, 80));
    EXPECT_FALSE(NinePatchTouchableSprite::createWithFile("absent.png"));
}

TEST_F(ButtonTest, ANumberInputRepeatsEverFasterUpToItsLimit) {
    struct Counter : NumberInputDelegate {
        void onPushNumberInputButton(NumberInput*, NumberInputButtonType) override { ++changes; }
        int changes = 0;
    } counter;
    // The number starts at 1 and moves by 3 up to 60. From 1, 19 steps lead to 58, and one more
    // would make 61, so it stops there.
    auto* input = show(NumberInput::create(Size(500, 1), 60, 3, 1, 1), {50, 300});
    input->setDelegate(&counter);
    auto* plus = findByTag<KRTButton>(input, 9999);
    auto* minus = findByTag<KRTButton>(input, 8888);
    ASSERT_TRUE(plus && minus);
    // At the lowest number there is nothing to take away, so minus starts out disabled.
    EXPECT_FALSE(minus->isTouchEnable());

    touchDown(plus->getWorldBoundingBox().center());
    // The pace rises while the button is held: one change in the first 0.9 seconds, one in each of
    // the next two stretches of 0.3, then the last 16 within a second.
    for (const auto& [seconds, number] : {std::pair{0.9, 4}, {0.3, 7}, {0.3, 10}, {1.0, 58}}) {
        step(seconds);
        EXPECT_EQ(input->getNumber(), number);
    }
    touchUp(kOff);
    EXPECT_EQ(counter.changes, 19);
    EXPECT_EQ(plus->getColor(), color::kGray);

    tap(minus);
    // Waiting shows that a tap changes the number once, 58 - 3 = 55, and does not go on repeating.
    step(2);
    EXPECT_THAT(shown(input), testing::Contains("55"));
    EXPECT_EQ(plus->getColor(), color::kWhite);
}

}  // namespace
