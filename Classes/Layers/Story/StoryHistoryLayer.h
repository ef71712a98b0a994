#pragma once

#include "Models/Story/SceneHistoryModel.h"
#include "engine/scene/Layer.h"

/// The back-log: what the ticket has said so far, the newest at the top. It keeps every touch from the story.
class StoryHistoryLayer final : public engine::Layer {
public:
    static StoryHistoryLayer* create(Size screen, std::function<void()> closed) {
        return engine::make<StoryHistoryLayer>(screen, std::move(closed));
    }
    StoryHistoryLayer(Size screen, std::function<void()> closed);

    /// Reads the text that the script reader keeps; the oldest entry comes first.
    static std::vector<RefPtr<SceneHistoryModel>> getSceneHistoryModel(const std::string& historyText);

private:
    void addEntries();
};
