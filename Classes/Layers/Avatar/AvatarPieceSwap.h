#pragma once

#include <algorithm>

#include "Models/Avatar/AvatarMaterialModel.h"
#include "engine/scene/Sprite.h"

/// The pieces of a change of outfit that wait for the others, so that what it takes off and what it puts on show at
/// once: a piece put on is hidden, and one taken off stays, until the change is whole. The materials whose sheets
/// are still loading wait here too, to be drawn once they are.
class AvatarPieceSwap {
public:
    void wait(AvatarMaterialModel* material) {
        if (!isWaiting(material->getMaterialID())) waiting_.emplace_back(material);
    }
    void stopWaiting(int materialId) {
        std::erase_if(waiting_, [materialId](const auto& waiting) { return waiting->getMaterialID() == materialId; });
    }
    bool hasWaiting() const { return !waiting_.empty(); }
    RefList<AvatarMaterialModel> takeWaiting() { return std::exchange(waiting_, {}); }

    /// Whether the pieces drawn now belong to a change that is not whole yet.
    bool isUnderWay(bool changing) const { return changing || !arriving_.empty() || !leaving_.empty(); }
    /// Hides the piece until the change is whole.
    void holdBack(engine::Sprite* sprite) {
        sprite->setVisible(false);
        arriving_.emplace_back(sprite);
    }
    /// Takes the piece off; it stays while `keepsShowing`, unless it came with the change.
    void takeOff(engine::Sprite* sprite, bool keepsShowing) {
        if (const bool cameWithChange = forget(sprite); keepsShowing && !cameWithChange) {
            leaving_.emplace_back(sprite);
            return;
        }
        sprite->removeFromParent();
    }
    /// Whether the piece was held back.
    bool forget(engine::Sprite* sprite) {
        return std::erase_if(arriving_, [sprite](const auto& held) { return held.get() == sprite; }) > 0;
    }
    /// The change is whole: what it took off goes and what it put on shows.
    void settle() {
        for (const RefPtr<engine::Sprite>& sprite : std::exchange(leaving_, {})) sprite->removeFromParent();
        for (const RefPtr<engine::Sprite>& sprite : std::exchange(arriving_, {})) sprite->setVisible(true);
    }
    void clear() {
        waiting_.clear();
        leaving_.clear();
        arriving_.clear();
    }

private:
    bool isWaiting(int materialId) const {
        return std::ranges::any_of(
            waiting_, [materialId](const auto& waiting) { return waiting->getMaterialID() == materialId; });
    }

    RefList<AvatarMaterialModel> waiting_;
    /// Taken off, and still shown until the change is whole.
    RefList<engine::Sprite> leaving_;
    /// Put on, and hidden until the change is whole.
    RefList<engine::Sprite> arriving_;
};
