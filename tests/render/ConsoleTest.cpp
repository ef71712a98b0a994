/*
 * Drives the game through text commands and checks both the reply and what the command did to the
 * clock, the scene, the input listeners and the Director. Most tests call the Console directly
 * through run(); the last goes through a real loopback socket with exchange(). The fixture fixes a
 * scale of two pixels to a point, on which the expected coordinates rest. Tests with worker
 * threads hold a PendingWork while they run, which is how a command knows that there is something
 * to wait for.
 */
#include "engine/console/Console.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "engine/actions/Scheduler.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/PendingWork.h"
#include "engine/console/ConsoleServer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A frame of 200 x 400 pixels that shows 100 x 200 points.
class Commands : public EngineTest {
protected:
    Commands() {
        Director::getInstance()->setFrameSize({200, 400});
        // The width sets the scale, 200 / 100 = 2, so the visible height becomes 400 / 2 = 200
        // points and not the 150 asked for.
        Director::getInstance()->setDesignResolutionSize({100, 150}, ResolutionPolicy::FixedWidth);
    }

    static VariantMap run(const std::string& line) { return Console::getInstance()->execute(line); }

    /// What a new client that sends `text` gets back.
    static std::string exchange(ConsoleServer& server, const std::string& text) {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server.getPort()), {htonl(INADDR_LOOPBACK)}};
        // Client and server share this thread: the listening socket's queue lets connect() finish
        // before serve() has run.
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(client, text.data(), text.size(), 0);
        std::string reply(1000, '\0');
        ssize_t length = -1;
        // A non-blocking recv gives -1 while no reply has come, so the server gets another turn.
        // It gives 0 once the server has closed the connection without answering, which ends the
        // loop with an empty string. Only one read is made, so a reply must fit in 1000 bytes and
        // arrive in one piece.
        while (length < 0) {
            server.serve(true);
            length = recv(client, reply.data(), reply.size(), MSG_DONTWAIT);
        }
        close(client);
        return reply.substr(0, length);
    }
};

TEST_F(Commands, MalformedLinesGetAnErrorAndMoveNothing) {
    const double start = Clock::now();
    // Some lines start well and go wrong later, such as "step 1 soon", so a command has to check
    // all its arguments before it acts. The exact comparison of the clock below would show even a
    // single frame stepped.
    for (const char* line : {"", "dance", "tap", "tap 1", "tap 1 2 3", "tap a b", "tap nan 1", "tap 1e99 1", "step",
                             "step -1", "step 1e9", "step 1 soon", "drag 1 2 3 4", "drag 1 2 3 4 -1", "background -5",
                             "shot", "shot /proc/none/a.png", "shot \xff\xe3"}) {
        EXPECT_TRUE(has(run(line), "error")) << line;
    }
    EXPECT_EQ(Clock::now(), start);
}

TEST_F(Commands, TreeListsWhatCanBeSeenInPixelsFromTheTopLeft) {
    Node* clip = show(ClippingRectNode::create({50, 50}));
    for (const int x : {50, 80}) {
        Sprite* sprite = Sprite::create(writePicture("icon.png", 20, 20));
        sprite->setPosition(x, 20);
        // The x position doubles as the tag, so the entry in the reply can be told apart. The
        // sprite at 80 spans 70 to 90, wholly outside the 50-point clip, and must not be listed.
        clip->addChild(sprite, 0, x);
        sprite->getEventDispatcher()->addListener(TouchListener::create(), sprite);
    }
    show(Label::createWithTTF(font(), "隠す"), {50, 50})->setVisible(false);
    show(Label::createWithTTF(font(), "はい"), {50, 100});

    const VariantList nodes = getList(run("tree"), "nodes");
    ASSERT_EQ(nodes.size(), 4u);
    // The sprite spans 40 to 60 across and 10 to 30 up, in points. The clip cuts its right side at
    // 50, leaving 10 x 20 points, or 20 x 40 pixels. Its top is 200 - 30 = 170 points from the top
    // of the screen, hence 340.
    EXPECT_EQ(nodes[2].asMap(), (VariantMap{{"class", "Sprite"},
                                            {"tag", 50},
                                            {"rect", VariantList{80, 340, 20, 40}},
                                            {"text", ""},
                                            {"image", "icon.png"},
                                            {"touch", true}}));
    EXPECT_EQ(getString(nodes[3].asMap(), "text"), "はい");
}

TEST_F(Commands, StatsNameWhatIsDrawnSoftOnThisDenserScreen) {
    const test::TempFolder dense;
    FileUtils::setDensePicturesPath(dense.path(), 2);
    // Twice the pixels under the same name: 40 pixels fill 20 points exactly on this screen, while
    // the content size must stay 20 x 20.
    writePicture(dense.path() / "sharp.png", 40, 40);
    const struct {
        std::string file;
        Size size;
        float scale;
        bool isSoft;
    } cases[] = {
        {writePicture("soft.png", 20, 20), {20, 20}, 1, true},
        {writePicture("sharp.png", 20, 20), {20, 20}, 1, false},
        // Enlarged by the layout, the picture made for this screen still shows its own pixels.
        {"sharp.png", {20, 20}, 1.2f, false},
        {"sharp.png", {20, 20}, 3, false},
        // A flat colour stretches without loss.
        {writePicture("flat.png", 4, 4), {4, 4}, 10, false},
    };
    for (const auto& [file, size, scale, isSoft] : cases) {
        scene()->removeAllChildren();
        Sprite* sprite = show(Sprite::create(file), {50, 50});
        sprite->setScale(scale);
        EXPECT_EQ(sprite->getContentSize(), size) << file;
        // Text is drawn as well, and must not turn up in the list.
        show(Label::createWithTTF(font(), "はい"), {50, 100});
        const VariantList soft = getList(run("stats"), "scaled_up");
        EXPECT_EQ(soft, isSoft ? VariantList{file} : VariantList{}) << file << " at " << scale;
    }
    // The setting is global and would otherwise outlive the temporary folder and reach later
    // tests.
    FileUtils::setDensePicturesPath("", 1);
}

TEST_F(Commands, InputArrivesInWorldPointsAndTheBackgroundCancelsIt) {
    std::vector<Vec2> points;
    int cancels = 0, returns = 0;
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [](const Touch&) { return true; };
    listener->onEnded = [&](const Touch& touch) { points.push_back(touch.getLocation()); };
    listener->onCancelled = [&](const Touch&) { ++cancels; };
    EventDispatcher* dispatcher = scene()->getEventDispatcher();
    dispatcher->addListener(listener, scene());
    dispatcher->addListener(CustomListener::create(Director::kForegroundEvent, [&] { ++returns; }), scene());

    run("tap 20 40");
    run("drag 0 0 100 400 0.5");
    // Pixels count down from the top and points up from the bottom: (20, 40) becomes (20 / 2, 200
    // - 40 / 2) = (10, 180). A drag adds one point, where the touch is lifted.
    EXPECT_THAT(points, ElementsAre(Vec2(10, 180), Vec2(50, 0)));

    // Left held down on purpose, so that going to the background has a touch to cancel.
    touchDown({1, 1});
    const double start = Clock::now();
    run("background 86400");
    EXPECT_NEAR(Clock::now() - start, 86400, 0.001);
    EXPECT_EQ(std::pair(cancels, returns), std::pair(1, 1));
}

TEST_F(Commands, StepWaitsForWorkInFlightUnlessToldNotTo) {
    std::atomic<bool> mayFinish = false;
    bool isDelivered = false;
    // The capture is made on this thread before the worker starts, so the work already counts as
    // pending when the first command runs. The worker is declared after the flag it waits on, so
    // it is joined before the flag is destroyed.
    const std::jthread worker([&, pending = PendingWork()] {
        mayFinish.wait(false);
        Director::getInstance()->getScheduler()->post([&] { isDelivered = true; });
    });
    const double start = Clock::now();
    // Without "nowait" this would hang, since the worker cannot finish until the flag is set
    // further down.
    run("step 2 nowait");
    EXPECT_NEAR(Clock::now() - start, 2, 0.001);
    mayFinish = true;
    mayFinish.notify_one();
    // Advances no time, but has to wait for the worker and then run what it posted.
    run("step 0");
    EXPECT_TRUE(isDelivered);
}

TEST_F(Commands, ATapOrDragTakesInTheWorkInFlightUnlessToldNotTo) {
    for (const std::string line : {"tap 1 1", "drag 1 1 2 2 0.02"}) {
        bool isDelivered = false;
        {
            // Ends a while after the input has begun.
            const std::jthread worker([&, pending = PendingWork()] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                Director::getInstance()->getScheduler()->post([&] { isDelivered = true; });
            });
            run(line);
            EXPECT_TRUE(isDelivered) << line;
        }
        isDelivered = false;
        std::atomic<bool> mayFinish = false;
        const std::jthread worker([&, pending = PendingWork()] {
            mayFinish.wait(false);
            Director::getInstance()->getScheduler()->post([&] { isDelivered = true; });
        });
        run(line + " nowait");
        // Does not depend on timing: the worker is still held at the flag and cannot have posted
        // anything.
        EXPECT_FALSE(isDelivered) << line;
        mayFinish = true;
        mayFinish.notify_one();
        run("step 0");
        EXPECT_TRUE(isDelivered) << line;
    }
}

TEST_F(Commands, TheServerAnswersLinesButNotBrowsers) {
    ConsoleServer server;
    // Port 0 lets the system pick a free one, which exchange() reads back with getPort().
    ASSERT_TRUE(server.listen(0));
    // The request ends in a line that is a valid command by itself, so the server must drop the
    // whole connection, not just skip the lines it cannot parse. The Director is checked before
    // the real "quit", which ends it for good in this test.
    EXPECT_EQ(exchange(server, "POST / HTTP/1.1\r\n\r\nquit\n"), "");
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    EXPECT_EQ(exchange(server, "quit\r\n"), "{\"ok\":true}\n");
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

}  // namespace
