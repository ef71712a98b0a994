#pragma once

#include <map>

#include "BaseClasses/Popup.h"

class AvatarManager;
class SelectCharacterModel;

/// The popup over the garden's closet in which the player picks who stands beside her avatar.
class PartnerPanel final : public Popup {
public:
    static PartnerPanel* create(AvatarManager* garden, int closetHeight) {
        return engine::makeWith<PartnerPanel>(&PartnerPanel::initWithGarden, garden, closetHeight);
    }
    bool initWithGarden(AvatarManager* garden, int closetHeight);

    /// Does nothing while the garden is still busy with the change before.
    void changePrinceTo(int charaId);

private:
    Children makePages();
    Node* makeIcon(const SelectCharacterModel& candidate);
    void showKey(int charaId);

    WeakPtr<AvatarManager> garden_;
    std::map<int, Node*> icons_;
    Node* key_ = nullptr;
};
