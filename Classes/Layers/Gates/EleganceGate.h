#pragma once

#include "Layers/Gates/GateScreen.h"
#include "layouts/gates/gates.h"

/// What the two screens of an elegance check share: the avatar between the pans of a balance, and the completion.
class EleganceGate : public GateScreen {
protected:
    /// How the balance looks. The pan of the required elegance always hangs at the same height.
    struct Balance {
        /// Where the player's pan hangs: a spot of `layout::gates::EleganceScene`, level with the other or not.
        int ownPan = layout::gates::EleganceScene::kOwnPan;
        Color3B textColor;
    };

    /// Builds everything, with the layout of that name as the panel, which it returns.
    Node* addScene(const std::string& panelLayout, const Balance& balance);
    static int getElegance();
    int getRequiredElegance() const;
    void refreshOwnValue();
    Node* getRequiredBalloon() const;
    /// Does nothing while an earlier call is unanswered or has succeeded.
    void completeMission();

private:
    Node* addPan(const std::string& caption, int value, Color3B textColor);
    void onRequest();

    WeakPtr<Node> ownPan_;
    WeakPtr<Node> requiredPan_;
    bool isSent_ = false;
};
