#pragma once

#include "BaseClasses/Popup.h"

class LayerStoryV2;

/// The settings of the story screen, each stored at once, and the ways from there to My Page and the back-log.
class PopupSettings final : public Popup {
public:
    /// What the story screen does once the popup has closed.
    enum class Task { Resume = 1, Leave = 2, History = 3 };

    static PopupSettings* create(LayerStoryV2* story) {
        return engine::makeWith<PopupSettings>(&PopupSettings::initWithStory, story);
    }
    bool initWithStory(LayerStoryV2* story);

    Task getTask() const { return task_; }

private:
    void addRows();
    void closeWith(Task task);
    void toggleAutoPlayer(bool isOn);
    void toggleMute(bool hasSound);

    WeakPtr<LayerStoryV2> story_;
    Task task_ = Task::Resume;
};
