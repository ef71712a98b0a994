#pragma once

#include "Layers/Gates/GateScreen.h"
#include "Layers/StoryFlow/MissionPopupManager.h"

/// What the screens at the end of a route share: the partner's balloon, his presents, and the offer of a new love.
class EndingGate : public GateScreen {
public:
    static constexpr Frame kCommonFrame = Frame::StatusAndNavigation;
    /// The narrator that every ending opens with, for decoding him while it is on its way.
    static std::vector<std::string> picturesAtOpen();

protected:
    /// With the background and, where there is room, the borders.
    bool initEnding(VariantMap arguments, Navigator* scene);
    /// The partner's name over the route's.
    Node* addTitlePlate(const std::string& routeName, Vec2 position = {}, Vec2 anchorPoint = anchor::kMiddle);
    /// The small partner at the bottom left, who says what the balloons hold.
    void addNarrator();

    /// Shows the layout of that name in place of the last balloon, and returns it.
    Node* say(const std::string& layout, VariantList placeholders);
    /// A narrow balloon with a button to its right.
    void offer(const std::string& layout, const std::string& text, const std::string& button,
               std::function<void()> action);
    void offerNewLove();
    /// Makes the popups' new love lead to the character list.
    MissionPopupManager* prepareNewLove();

    /// Shows the presents of the story's last answer and then runs `next`; without presents, neither.
    void showPresents(std::function<void()> next);
    void showRewards();
    MissionPopupManager* getMissionPopupManager() const { return missionPopups_; }

private:
    bool hasFullNarrator() const;
    static bool hasFullNarrator(float contentHeight);

    RefPtr<MissionPopupManager> missionPopups_ = MissionPopupManager::create();
    WeakPtr<Node> narrator_;
    WeakPtr<Node> balloon_;
};
