#pragma once

#include "BaseClasses/Popup.h"

class ProgressModel;

/// The chart of how far the player has come in one character's story.
class PopupProgress final : public Popup {
public:
    static void showFor(int characterId);

private:
    bool initWithCharacter(int characterId);
    void drawPage(const ProgressModel& progress);
    void put(Node* node, int tag, int spot);
};
