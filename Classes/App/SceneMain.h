#pragma once

#include "App/ChangePictures.h"
#include "BaseClasses/BaseScene.h"
#include "Models/ModelListener.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Resources/DownloadType.h"

class LayerCommon;
class Popup;

namespace engine {
enum class Key;
}

/// The one scene of the game: a stack of screens under the common frame. It also refreshes the player's data in the
/// background, hands the back key to the current screen and starts each screen's music. Screens know it as their
/// navigator.
class SceneMain final : public BaseScene, public Navigator, private ModelListener {
public:
    static SceneMain* create(LayerType type) {
        return engine::makeWith<SceneMain>(&SceneMain::initWithLayerType, type);
    }
    /// Null while another scene runs, or none.
    static SceneMain* getRunning();

    bool initWithLayerType(LayerType type);

    /// The top of the stack, from the moment that the screen that a change brings is built.
    BaseLayerMain* getCurrentMainLayer() const override { return stack_.empty() ? nullptr : stack_.back().get(); }
    const std::vector<RefPtr<BaseLayerMain>>& getLayersStack() const override { return stack_; }
    SceneMain* getParentScene() override { return this; }
    /// Null until a screen has shown any of it, or the title has been drawn.
    LayerCommon* getCommonLayer() const { return frame_; }
    CommonFrame* getCommonFrame() override;
    bool isChanging() const override { return isChanging_; }

    void setCommonLayerConfig(bool statusArea, bool titleBar, bool globalNavigation, BaseLayerMain* screen) override;
    void setMainLayerContentRect(const Rect& rect);
    const Rect& getMainLayerContentRect() const override { return contentRect_; }

    bool hasScreen(LayerType type) const override;
    std::vector<std::string> picturesOf(LayerType type, const VariantMap& arguments) const override;
    LoadingOverlay* createLoadingLayer(const Size& size, LoadingType type) override;
    void addBaseLayer(BaseLayer* layer) override { BaseScene::addBaseLayer(layer); }

    /// Makes the common frame, should the first screen have gone without it, and decodes the pictures that many screens
    /// and every change of screen show, the loading overlay's among them, and keeps them from then on. Not at launch,
    /// where the title's own pictures come first: once the title is up, or at the first change of screen.
    void keepSharedPictures() override;
    void letGoOfSharedBackdrops() override;

    /// On the current screen. A hide also reaches the screen that the show went to, should the two differ by now.
    void showLoadingLayer(bool animated, LoadingType type);
    void hideLoadingLayer(bool animated, LoadingType type);
    void showProgress(bool withNotice, LoadingType type);
    bool hasLoadingOverlay() const override;

    void hideAllPopups() override;
    /// The popup that lies over everything else, if one does.
    Popup* getTopmostPopup() const override;

    void onPushTitleBarBackButton(Ref* sender);
    void playBGM(LayerType type);
    void checkBackground();
    void updateMenuNotReadCount() override { FrameControls::updateMenuNotReadCount(); }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    friend class StackControls;
    friend class ScreenTransition;
    using ConfigType = BaseLayerMain::CommonLayerConfigType;

    /// Made with the first screen that shows any of it.
    void makeFrame();
    void requestChange(ScreenChange change) override;
    void requestWithLayerType(LayerType type);
    void checkDownloadResource();
    void downloadResource(DownloadType selection);
    void transitionLayer();
    /// Whether the change's cover starts before the screen is built, which is built under it once its pictures are in.
    bool buildsUnderCover(const ScreenChange& change) const;
    /// Builds the screen that the change brings and puts it on the stack; null when it could not be built.
    BaseLayerMain* buildIncoming(const ScreenChange& change);
    void requestPop(int index, bool animated, Animation animation) override;
    void dropCoveredScreens() override;
    bool acceptsChangeTo(LayerType type) const;

    BaseLayerMain* createMainLayer(LayerType type, const VariantMap& arguments);
    void runChange(BaseLayerMain* outgoing, bool animated, Animation animation);
    /// No touch reaches a screen until the change ends, and the music is the incoming screen's.
    void closeForChange(LayerType incoming);
    void didFinishTransitionLayer();
    void endChange();
    void controlCommonLayer(ConfigType config);
    void controlCommonLayerAsTransitionLayer(ConfigType config, bool showPhase, bool animated);
    void didLoadUserModel() override;
    void onKeyReleased(engine::Key key);

    WeakPtr<LayerCommon> frame_;
    std::vector<RefPtr<BaseLayerMain>> stack_;
    ScreenChange pending_;
    bool isChanging_ = false;
    /// What was asked for during the change now under way; the last wish wins.
    std::function<void()> afterChange_;
    Rect contentRect_;
    std::array<WeakPtr<BaseLayerMain>, 3> overlayOwners_;
    float secondsSinceRefresh_ = 0;
    bool isRefreshing_ = false;
    bool keepsSharedPictures_ = false;
    ChangePictures changePictures_;
};
