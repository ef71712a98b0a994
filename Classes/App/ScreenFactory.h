#pragma once

#include <optional>

#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/LayerType.h"
#include "UtilClasses/Prelude.h"

class Navigator;

/// The table of screens, a row a screen type: how it is made, the pictures that it shows at once, what it needs fetched
/// before it is built, and how the menu opens it. The parts of the common frame that it shows come from its class
/// (`kCommonFrame`, which the screen passes to `setCommonLayerConfig`), so that a change of screen can move the frame
/// before the screen is built. The layouts that it shows as it is
/// built name it (`screen=`), and their pictures are decoded ahead with those that its `picturesAtOpen` chooses at run
/// time. Adding a screen is its folder and its row.
class ScreenFactory {
public:
    /// How the header's menu opens a screen: in place of the current one, over it, or as the only one.
    enum class Opening { Replace, Push, AsRoot };

    /// Whether the game has a screen of this type.
    static bool has(LayerType type);
    /// Null when it has none.
    static BaseLayerMain* create(LayerType type, const VariantMap& arguments, Navigator* scene);
    /// The parts of the common frame that a screen of this type shows; none when the game has no such screen.
    static std::optional<BaseLayerMain::CommonLayerConfigType> frame(LayerType type);
    /// What a screen reads when it is built.
    static VariantList prefetch(LayerType type);
    /// The pictures that a screen opened with these arguments shows as soon as it is built, decoded while its answers
    /// are on their way: those of its layouts, then those that its row chooses at run time, effects included.
    static std::vector<std::string> pictures(LayerType type, const VariantMap& arguments);
    /// Of the pictures that `layouts` name, and those `taken` from layouts' spots for parts that the code made, those
    /// that a screen which decoded `ahead` did not, each once, leaving out those kept decoded for every screen; none
    /// when it decoded nothing ahead. `create` logs them as errors: a screen that decodes ahead decodes all that its
    /// layouts show as it is built.
    static std::vector<std::string> picturesMissedAhead(const std::vector<std::string>& ahead,
                                                        const std::vector<std::string>& layouts,
                                                        const std::vector<std::string>& taken = {});
    static Opening openingFromMenu(LayerType type);
};
