#pragma once

#include "ScreenKit/BaseLayerMain.h"
#include "layouts/gates/gates.h"

/// The base of the screens that stand between a route's tickets, most of which are there for one story mission.
class GateScreen : public BaseLayerMain {
public:
    void onEnter() override;

protected:
    /// The parts of the common frame that a gate shows: all, the status area and navigation, or none.
    using Frame = CommonLayerConfigType;

    template <class Screen>
    static Screen* build(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<Screen>(&Screen::initWithArguments, std::move(arguments), scene);
    }

    bool initGate(VariantMap arguments, Navigator* scene, Frame frame);

    int getMissionId() const { return getInt(getArguments(), "mission_id"); }
    /// The batch that completes the mission, with `extra` added to its data.
    VariantList makeCompletion(VariantMap extra = {}) const;
    static void continueStory();
    /// `action`, except while the story is being asked for or the screen is already giving way to the next.
    std::function<void()> unlessLeaving(std::function<void()> action);

    /// The lace borders, of which the upper one hangs at the spot `topSpot` of `layout::gates::BorderSpots`.
    void addBorders(int topSpot = layout::gates::BorderSpots::kTop, int zOrder = 0);
    /// Runs `action` at the end of every touch on the screen.
    void onTapAnywhere(std::function<void()> action);
};
