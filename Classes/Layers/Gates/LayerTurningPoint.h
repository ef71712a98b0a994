#pragma once

#include "Layers/Gates/TwoPageGate.h"
#include "Layers/StoryFlow/MissionPopupManager.h"

/// The fork of a story: the player picks the route whose queen degree is high enough.
class LayerTurningPoint final : public TwoPageGate {
public:
    static constexpr Frame kCommonFrame = Frame::StatusAndNavigation;
    static LayerTurningPoint* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerTurningPoint>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);

private:
    void fillPage(int index);
    void addBalloon(int index, Vec2 position);
    void didTapDetailBtn();
    void didTapHeartBtn();
    void didTapPopupSelectBtn(int index);

    RefPtr<MissionPopupManager> missionPopups_ = MissionPopupManager::create();
    /// The endings that the player has reached on each route.
    std::array<WeakPtr<Node>, kPageCount> balloons_;
    bool isDetailOpen_ = false;
};
