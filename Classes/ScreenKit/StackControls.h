#pragma once

#include "ScreenKit/LayerType.h"
#include "UtilClasses/Prelude.h"

class Navigator;

/// How one screen gives way to the next in an animated change.
enum class TransitionAnimationType {
    None = 0,
    /// The common background fades in over the old screen and out over the new one.
    CrossCover = 1,
    FadeOut = 2,
    /// The new screen widens from nothing.
    Grow = 3,
    /// The old screen narrows to nothing.
    Shrink = 4,
    /// Behind the new screen's loading overlay.
    Loading = 5,
};

/// A wish for another screen.
struct ScreenChange {
    enum class Kind { Replace, ReplaceAsRoot, Push };

    Kind kind = Kind::ReplaceAsRoot;
    LayerType type = LayerType::Title;
    VariantMap arguments;
    bool animated = true;
    TransitionAnimationType animation = TransitionAnimationType::None;
};

/// The moves on the stack of screens, offered alike by the navigator (the scene), the frame and every screen.
///
/// A replace or push closes all popups, fetches what the screen shows and then builds it. It is dropped when that
/// screen is showing already, does not exist, or the current screen runs an action of its own; while another change is
/// under way it waits for its end. A pop returns to a kept screen as it was.
class StackControls {
public:
    using Animation = TransitionAnimationType;

    void replaceLayer(LayerType type, bool animated = true, Animation animation = Animation::CrossCover);
    void replaceLayer(LayerType type, VariantMap arguments, bool animated = true,
                      Animation animation = Animation::CrossCover);
    void replaceLayerAsRootLayer(LayerType type, bool animated = true, Animation animation = Animation::CrossCover);
    void replaceLayerAsRootLayer(LayerType type, VariantMap arguments, bool animated = true,
                                 Animation animation = Animation::CrossCover);
    void pushLayer(LayerType type, bool animated = true, Animation animation = Animation::CrossCover);
    void pushLayer(LayerType type, VariantMap arguments, bool animated = true,
                   Animation animation = Animation::CrossCover);

    void popLayer(bool animated = true, Animation animation = Animation::CrossCover);
    void popToRootLayer(bool animated = true, Animation animation = Animation::CrossCover);
    void popToLayersStackIndex(int index, bool animated = true, Animation animation = Animation::CrossCover);

    /// Leaves the current screen as the only one.
    void clearLayersStack();
    int getLayersStackCount();

    /// Null once the scene is gone, and every move then does nothing.
    virtual Navigator* getParentScene() = 0;

protected:
    ~StackControls() = default;

private:
    void request(ScreenChange change);
};
