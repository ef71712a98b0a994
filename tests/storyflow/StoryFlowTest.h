/*
 * Gives the story flow tests a local web server in place of the game's, so that a test can state
 * the answers and read back the requests. serve() sets how batches are answered, the code under
 * test sends them, and sent() or popups() steps the clock so that the exchange takes place.
 * Requests gather in the server until sent() takes them, so calling it and ignoring the result
 * clears the record for the next check.
 */
#pragma once

#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/HostEntries.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "engine/base/Json.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/RecordingHost.h"

/// The models and an empty scene, with a game server that says what the test tells it to.
class StoryFlowTest : public PopupsTest {
protected:
    // Tags of the host dialog's buttons, for host.press().
    static constexpr int kCancel = 0, kRetry = 1;

    StoryFlowTest() {
        HostEntries::install({});
        ResourceDBHelper::createTable();
        ServerAddresses::moveTo(server_.url());
        user()->setCharaId(1);
        // Until a test says otherwise, batches succeed with no data for any action.
        serve("{}");
    }
    ~StoryFlowTest() override {
        EXPECT_FALSE(host.dialog) << "a dialog is left open";
        // Members are destroyed after this body, so the nodes go while the world, the host and the
        // server still exist.
        scene()->removeAllChildren();
        ServerAddresses::moveTo("");
    }

    static UserModel* user() { return ModelManager::getInstance()->getUserModel(); }
    test::LocalWebServer& server() { return server_; }

    /// `answers` is a JSON object of each action's data. Every batch gets those of its actions, or fails with `status`.
    void serve(const std::string& answers, int status = 200) {
        // The parsed answers and the status are captured by value, because the server calls this
        // long after serve() has returned.
        const auto respond = [status, all = world.json(answers).asMap()](const auto& request, auto& response) {
            VariantList elements;
            for (const Variant& entry : entriesOf(request)) {
                const std::string action = getString(entry.asMap(), "action");
                // An action without an answer is left out of the response, not given empty data.
                // For a batch of status and badge with only status in the answers, the response
                // has one element.
                if (has(all, action)) elements.push_back(VariantMap{{"action", action}, {"data", getMap(all, action)}});
            }
            // The status goes into the header of the JSON body; the HTTP status is not set here.
            const VariantMap header{{"status", status}, {"timestamp", test::ModelWorld::kNow}};
            response.body = engine::writeJson(VariantMap{{"header", header}, {"response", elements}});
        };
        for (const char* path : {"/api/get/data", "/api/set/data", "/api/check/data"}) server_.route(path, respond);
    }

    /// What was sent since the last call: each batch's actions, each followed by its data if it has any.
    std::vector<std::string> sent() {
        // A second lets waiting requests go out and also those that their answers set off, so one
        // call can return several batches.
        step(1);
        std::vector<std::string> batches;
        for (const auto& request : server_.takeRequests()) {
            std::string text;
            for (const Variant& entry : entriesOf(request)) {
                const VariantMap& data = getMap(entry.asMap(), "data");
                text += (text.empty() ? "" : " ") + getString(entry.asMap(), "action");
                if (!data.empty()) text += engine::writeJson(data);
            }
            // Without the quotes the expected texts stay readable: an action completeTicket with
            // the data {"ticket_mst_id":7} becomes completeTicket{ticket_mst_id:7}.
            std::erase(text, '"');
            batches.push_back(text);
        }
        return batches;
    }

    std::vector<Popup*> popups() {
        step(1);
        std::vector<Popup*> found;
        // Only direct children of the scene are looked at, in their order there, and press() acts
        // on the last.
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* popup = dynamic_cast<Popup*>(child)) found.push_back(popup);
        }
        return found;
    }
    std::string shownText() {
        step(1);
        return allText(scene());
    }
    void press(int tag = Popup::kOKButton) {
        const std::vector<Popup*> open = popups();
        // This leaves press() alone, not the test: with no popup open the failure is recorded and
        // the test's next line still runs.
        ASSERT_FALSE(open.empty());
        tapTag(open.back(), tag);
    }

    test::ModelWorld world;
    test::RecordingHost host;

private:
    static VariantList entriesOf(const httplib::Request& request) {
        return getList(engine::parseJson(request.body)->asMap(), "requests");
    }

    test::LocalWebServer server_;
};
