#pragma once

#include <gmock/gmock.h>

#include "BaseClasses/EventControl.h"
#include "BaseClasses/Popup.h"
#include "engine/base/FileUtils.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

/// Fails a test that leaves the touch gate closed, or an error or a missing file that it has not taken.
class PopupsTest : public EngineTest {
protected:
    /// Longer than a popup's opening or closing.
    static constexpr double kAnimation = 0.25;

    PopupsTest() {
        EventControl::touchEnabled = true;
        takeErrors();
    }
    ~PopupsTest() override {
        EXPECT_TRUE(EventControl::touchEnabled);
        EXPECT_THAT(engine::FileUtils::getMissingFiles(), testing::IsEmpty());
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }

    /// Also forgives the missing files.
    static std::vector<std::string> takeErrors() {
        const std::vector<std::string> errors = engine::loggedErrors();
        engine::clearLoggedErrors();
        engine::FileUtils::clearMissingFiles();
        return errors;
    }

    template <class T>
    RefPtr<T> opened(T* popup) {
        const RefPtr<T> held = popup;
        popup->show();
        step(kAnimation);
        return held;
    }

    void tapTag(engine::Node* root, int tag) {
        const engine::Node* part = findByTag(root, tag);
        ASSERT_TRUE(part);
        tap(part);
        step(2 * kAnimation);
    }

    static std::string textOf(engine::Node* root, int tag) {
        const auto* label = findByTag<engine::Label>(root, tag);
        return label ? label->getString() : "";
    }

    /// The texts of all labels under `root`, run together.
    static std::string allText(const engine::Node* root) {
        const auto* label = dynamic_cast<const engine::Label*>(root);
        std::string text = label ? label->getString() : "";
        for (const engine::Node* child : root->getChildren()) text += allText(child);
        return text;
    }
};
