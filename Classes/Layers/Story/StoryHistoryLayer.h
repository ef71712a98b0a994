#pragma once

#include "Models/Story/SceneHistoryModel.h"
#include "engine/scene/Layer.h"

/// The back-log: what the ticket has said so far, the newest at the top. It keeps every touch from the story.
class StoryHistoryLayer final : public engine::Layer {
public:
    /// `historyText` is the script reader's.
    static StoryHistoryLayer* create(Size screen, const std::string& historyText, std::function<void()> closed) {
        return engine::make<StoryHistoryLayer>(screen, historyText, std::move(closed));
    }
    StoryHistoryLayer(Size screen, const std::string& historyText, std::function<void()> closed);

    /// Reads the back-log's text; the oldest entry comes first.
    static std::vector<RefPtr<SceneHistoryModel>> getSceneHistoryModel(const std::string& historyText);

private:
    void addEntries(const std::string& historyText);
};
