#pragma once

#include <unordered_map>

#include "Models/Story/StorySceneModel.h"
#include "Models/Story/StoryType.h"

/// Reads the script of one ticket and follows the player through its scenes, keeping the back-log as it goes.
class StoryModelManager {
public:
    /// The back-log of a ticket that is never resumed stays with the reader, and leaves the stored one alone.
    StoryModelManager(int chapterId, int ticketId, StoryType storyType, bool storesBackLog = true);

    std::string getJsonFile() const;
    /// False when the script is missing, malformed or has no scenes.
    bool parseJsonAndCheckHash();

    int getFirstSceneID() const { return firstSceneId_; }
    bool isSceneIDValid(int id) const { return scenes_.contains(id); }
    /// Null before the first scene and after the last.
    StorySceneModel* getCurrentScene() const { return recordAt(scenes_, currentSceneId_); }
    /// Null for an id that names no scene, as the end's.
    StorySceneModel* getScene(int id) const { return recordAt(scenes_, id); }
    /// Moves on, and adds the scene just left to the back-log.
    void updateCurrentSceneID(int id);
    void resetScriptRead();
    /// Each scene left with a text, as "speaker:text<>" or "text<>".
    std::string getHistoryScript() const;

    /// The background picture of that scene.
    std::string addBGImagePath(int id) const;
    std::vector<std::string> getAllCharaImageNames(int id) const;
    /// The background and figures of that scene.
    std::vector<std::string> getScenePictures(int id) const;
    /// The scenes which can follow the current one: its next scene and those of its choices.
    std::vector<int> getNextSceneIDs() const;
    /// Frees the previous scene's pictures that the current one does not show.
    void clearUnusedResource() const;

private:
    void updateScriptRead();
    void setHistoryScript(std::string history);

    std::string chapterFolder_;
    int ticketId_;
    bool storesBackLog_;
    std::string backLog_;
    std::unordered_map<int, RefPtr<StorySceneModel>> scenes_;
    int firstSceneId_ = StorySceneModel::kEnd;
    int currentSceneId_ = StorySceneModel::kEnd;
    int previousSceneId_ = StorySceneModel::kEnd;
};
