#pragma once

#include "BaseClasses/Popup.h"

class Navigator;
class ProgressModel;

/// The chart of how far the player has come in one character's story.
class PopupProgress final : public Popup {
public:
    /// Over the screen of `scene` that shows now, once the chart is decoded, if that screen still shows then.
    static void showFor(int characterId, Navigator* scene);

private:
    bool initWithCharacter(int characterId);
    void drawPage(const ProgressModel& progress);
    void put(Node* node, int tag, int spot);
};
