#pragma once

/// What the closet and the avatar list ask of a dress-up tab.
class AvatarManager {
public:
    virtual ~AvatarManager() = default;

    /// Puts the item on, or takes it off.
    virtual void thumbnailClicked(int itemId) = 0;
    /// Whether the change of the garden's partner has started.
    virtual bool changePrinceTo(int /*characterId*/) { return false; }
};
