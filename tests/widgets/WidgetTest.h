#pragma once

#include <gmock/gmock.h>

#include "BaseClasses/EventControl.h"
#include "UtilClasses/Prelude.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

/// Fails a test that leaves the touch gate held.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { engine::TextureCache::getInstance()->removeAllTextures(); }
    ~WidgetTest() override { EXPECT_FALSE(EventControl::isTouching); }

    /// A callback of any signature that adds `word` to the journal.
    auto note(std::string word) {
        return [this, word](auto&&...) { journal_ += (journal_.empty() ? "" : " ") + word; };
    }
    /// The words noted since the last call.
    std::string heard() { return std::exchange(journal_, ""); }

    /// The visible texts and the bare names of the visible pictures, in tree order, as the console lists them.
    static std::vector<std::string> shown(const engine::Node* node) {
        std::vector<std::string> found;
        if (!node->isVisible()) return found;
        engine::NodeDescription description;
        node->describe(description);
        if (!description.text.empty()) found.push_back(description.text);
        if (!description.image.empty()) found.push_back(description.image.substr(description.image.rfind('/') + 1));
        for (const engine::Node* child : node->getChildren()) {
            for (const std::string& name : shown(child)) found.push_back(name);
        }
        return found;
    }

    /// A drag of one jump, which is held for `seconds`.
    void swipe(Vec2 from, float distance, double seconds) {
        touchDown(from);
        touchMove(from + Vec2(distance, 0));
        step(seconds);
        touchUp(from + Vec2(distance, 0));
        step(0.5);
    }

    test::RecordingHost host_;

private:
    std::string journal_;
};
