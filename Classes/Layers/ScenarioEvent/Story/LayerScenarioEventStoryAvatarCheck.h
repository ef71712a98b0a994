#pragma once

#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/ScenarioEvent/Story/ScenarioEventAvatarCheckModel.h"

/// The avatar gate of an event's story, which asks the player to wear one dress. Worn, her avatar shows with a
/// challenge that reports the mission; otherwise the dress, with the way to the fitting room to buy or wear it. The
/// screen looks again each time it comes back into view.
class LayerScenarioEventStoryAvatarCheck final : public EventStoryScreen {
public:
    static LayerScenarioEventStoryAvatarCheck* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryAvatarCheck>(
            &LayerScenarioEventStoryAvatarCheck::initWithArguments, arguments, scene);
    }

    void onEnter() override;

    ScenarioEventAvatarCheckModel* getAvatarCheckModel() const { return avatarCheckModel_; }
    void setAvatarCheckModel(ScenarioEventAvatarCheckModel* model) { avatarCheckModel_ = model; }
    AvatarItemModel* getRequiredAvatarModel() const { return requiredAvatarModel_; }
    void setRequiredAvatarModel(AvatarItemModel* model) { requiredAvatarModel_ = model; }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initAchievedUI();
    void initUnAchievedUI(bool isOwned);
    void didTapPurchaseOrTryBtn();
    void didTapQueenChallenge();

    WeakPtr<engine::Node> layout_;
    WeakPtr<engine::Node> avatar_;
    RefPtr<ScenarioEventAvatarCheckModel> avatarCheckModel_;
    RefPtr<AvatarItemModel> requiredAvatarModel_;
    /// What the fitting room shows at once, listed as the gate came into view without the dress on.
    VariantList fittingRoomPictures_;
};
