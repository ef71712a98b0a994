#pragma once

#include "ScreenKit/FrameControls.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/Network/LoadingType.h"

namespace engine {
class Node;
}
class BaseLayer;
class BaseLayerMain;
class CommonFrame;
class LoadingOverlay;
class Popup;

/// What screens, and what they open, ask of the scene that holds them: the stack's moves by screen type, the frame,
/// the loading overlay, the popups over everything, what a screen of a type shows. The app's scene (`SceneMain`)
/// implements it, so that a screen opens another by its type and never names the scene, the table of screens or
/// another feature.
class Navigator : public StackControls, public FrameControls {
public:
    /// The navigator of the scene that `node` is shown on, if it is one; null while the node is on none. For a part
    /// that is shown before it acts, as a popup over the screens: it acts on the scene it lies over, and on none once
    /// that is gone. A screen asks its own (`getParentScene`); what it makes is given that.
    static Navigator* of(const engine::Node* node);

    Navigator* getParentScene() override { return this; }
    CommonFrame* getCommonFrame() override = 0;

    /// The top of the stack, from the moment that the screen that a change brings is built.
    virtual BaseLayerMain* getCurrentMainLayer() const = 0;
    virtual const std::vector<RefPtr<BaseLayerMain>>& getLayersStack() const = 0;
    virtual bool isChanging() const = 0;

    /// Gives the frame the parts that `screen` shows, which fixes the content rectangle.
    virtual void setCommonLayerConfig(bool statusArea, bool titleBar, bool globalNavigation, BaseLayerMain* screen) = 0;
    virtual const Rect& getMainLayerContentRect() const = 0;

    /// Whether a screen of that type can be opened, and the large pictures that it shows with those arguments.
    virtual bool hasScreen(LayerType type) const = 0;
    virtual std::vector<std::string> picturesOf(LayerType type, const VariantMap& arguments) const = 0;

    /// An overlay of that kind, full size, not yet on the scene.
    virtual LoadingOverlay* createLoadingLayer(const Size& size, LoadingType type) = 0;
    virtual bool hasLoadingOverlay() const = 0;
    /// Adds a full-size layer (a popup, an overlay) over the screens and the frame.
    virtual void addBaseLayer(BaseLayer* layer) = 0;
    /// The popup that lies over everything else, if one does.
    virtual Popup* getTopmostPopup() const = 0;
    virtual void hideAllPopups() = 0;
    /// Decodes the pictures that many screens and every change of screen show, and keeps them from then on.
    virtual void keepSharedPictures() = 0;
    /// Lets go of the screenfuls among them that nothing else shows, the backdrop of a change and the loading
    /// overlay's, for a screen that covers them and has the least room; `keepSharedPictures` decodes them again.
    virtual void letGoOfSharedBackdrops() = 0;

protected:
    friend class StackControls;
    ~Navigator() = default;

    virtual void requestChange(ScreenChange change) = 0;
    virtual void requestPop(int index, bool animated, TransitionAnimationType animation) = 0;
    /// Leaves the current screen as the only one.
    virtual void dropCoveredScreens() = 0;
};
