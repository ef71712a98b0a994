#pragma once

#include <array>
#include <optional>

#include "BaseClasses/BaseLayer.h"
#include "ScreenKit/FrameControls.h"
#include "ScreenKit/ScreenPictures.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/Network/KRTHttpClientApiDelegate.h"
#include "UtilClasses/Network/LoadingType.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Resources/ResourceDownloadClientDelegate.h"

class LoadingOverlay;
class Navigator;
class WebViewDelegate;

/// The base of every screen: its place on the stack, its share of the common frame, its loading overlays, the back key.
class BaseLayerMain : public BaseLayer,
                      public StackControls,
                      public FrameControls,
                      public KRTHttpClientApiDelegate,
                      public ResourceDownloadClientDelegate {
public:
    using LayerType = ::LayerType;
    using TransitionAnimationType = ::TransitionAnimationType;

    /// The parts of the common frame that a screen shows.
    enum class CommonLayerConfigType {
        All = 0,
        StatusAndNavigation = 1,
        TitleAndNavigation = 2,
        TitleOnly = 3,
        NavigationOnly = 4,
        None = 5,
    };

    static constexpr char kCommonBackground[] = "common/background/common_background.png";
    /// The height of the free area above which a screen hangs its ornamental borders (`isTall`).
    static constexpr float kTallContentHeight = 940;

    ~BaseLayerMain() override;

    /// The screen's name in analytics.
    static std::string changeToLayerName(LayerType type);

    LayerType getLayerType() const { return layerType_; }
    void setLayerType(LayerType type) { layerType_ = type; }
    Navigator* getParentScene() override { return parentScene_; }
    /// Whether it is the top of the stack, or a page inside it.
    bool isCurrentScreen() const;
    const VariantMap& getArguments() const { return arguments_; }
    CommonLayerConfigType getCommonLayerConfigType() const { return commonLayerConfigType_; }
    /// The area that the frame leaves free.
    const Rect& getContentRect() const { return contentRect_; }
    void setContentRect(const Rect& rect) { contentRect_ = rect; }
    /// Whether the area that the frame leaves free has room for the ornamental borders that some screens hang.
    bool isTall() const { return contentRect_.size.height > kTallContentHeight; }
    /// Decodes pictures that the screen shows later, once its change has ended or its answer is in, on a worker
    /// thread, and keeps them while the screen lasts. `done` runs once all are in, unless the screen has gone.
    void prefetchPictures(std::vector<std::string> paths, std::function<void()> done = {}) {
        pictures_.prefetch(std::move(paths), std::move(done));
    }
    /// Covered by another screen, and so off the scene: lets go of its large pictures that the texture cache can load
    /// again, those that it shows and those that it decoded ahead, which go with the others that nothing holds, and of
    /// what its parts can have again (`CoveredPictures`), as other players' avatars their pieces.
    void letLargePicturesGo() { pictures_.letGo(); }
    /// Once it has put a view of its own away for the next, as a mini game its board for a production and that for its
    /// result: the pictures and text that only the view showed go, a share a frame from the next one on, as at the end
    /// of a change of screen, rather than all that its views showed staying until the screen is left. The atlas's
    /// pages keep their size meanwhile; they shrink after the next change of screen.
    void letViewsPutAwayGo() { ScreenPictures::letViewsPutAwayGo(); }
    /// Before it is uncovered: decodes again on a worker what it let go of, has its parts take theirs back, and calls
    /// `done` once all are in, at once when nothing went.
    void bringPicturesBack(std::function<void()> done) { pictures_.bringBack(std::move(done)); }
    /// Once they are in: shows and keeps them as before.
    void takePicturesBack() { pictures_.takeBack(); }
    /// Runs `build`, which adds the screen's view, out of sight under the loading overlay of that type, and shows what
    /// it added, taking the overlay away, in the next frame. The glyphs of the view's text are rasterised on a worker
    /// meanwhile, so that no frame both builds a screen and rasterises its text.
    void buildOutOfSight(const std::function<void()>& build, LoadingType overlay);
    /// The same for a part of the view that cannot show yet, with no overlay: what `build` adds under `parent` shows
    /// in the next frame.
    void buildOutOfSight(Node* parent, const std::function<void()>& build);

    // Around a change of screen; `incoming` is false on the screen that leaves. An animated change calls the first two
    // hooks, any other change only the third.

    virtual void transitionLayerAnimationWillStart(bool /*incoming*/) {}
    virtual void didFinishTransitionLayerAnimation(bool /*incoming*/) {}
    virtual void didFinishTransitionLayer(bool /*incoming*/) {}
    /// For what a screen does however it comes in, such as setting the title. They run just before the hooks above:
    /// `willAppear` when the screen starts to show, `didAppear` when it has arrived.
    virtual void willAppear() {}
    virtual void didAppear() {}

    /// The title bar's back button, and the back key on a stacked screen.
    virtual void onPushTitleBarBackButton(Ref* /*sender*/) {}
    void onBackReleased() override;

    // Loading overlays. Each kind is shown at most once, and goes with the screen at the latest.

    void showLoadingLayer(bool animated, LoadingType type, WebViewDelegate* delegate = nullptr);
    void hideLoadingLayer(bool animated, LoadingType type);
    /// The character overlay does not count.
    bool isLoadingLayer() const;
    void showProgress(bool withNotice, LoadingType type);
    void hideProgress(LoadingType type);
    void showLoadingLayerAsTransition(bool animated);
    virtual void didFinishHideLoadingLayer() {}

    void connectionWillSendRequest() override;
    void connectionDidSendRequest() override;
    void didDownloadProgressDetail(double doneBytes, double totalBytes) override;

    using BaseLayer::addChild;
    /// A popup goes onto the scene instead, above the frame.
    void addChild(Node* child, int zOrder) override;
    /// Reaches every node below the screen.
    void setOpacity(std::uint8_t opacity) override;

protected:
    /// One of these two comes first in a screen's initialisation. Only this one starts the per-frame `update`.
    bool initWithParentScene(Navigator* scene);
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// Declares the frame's parts for this screen, which fixes its content rectangle. A screen states its frame once,
    /// as a constant of its class that its initialisation passes here and that the screen table reads, so that a
    /// change of screen can move the frame before the screen is built:
    /// `static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;`, then
    /// `setCommonLayerConfig(kCommonFrame)`.
    void setCommonLayerConfig(CommonLayerConfigType frame);
    void setCommonLayerConfig(bool statusArea, bool titleBar, bool globalNavigation);
    void setBackground(const std::string& file = kCommonBackground);
    /// Sets the title bar's text and shows or hides its back button.
    void setTitleBar(const std::string& title, bool hasBackButton = true);

    /// Sends a batch; nothing in `options` is called once this screen is gone.
    void send(VariantList requests, BatchOptions options = {}) {
        sendBatch(this, std::move(requests), std::move(options));
    }

    CommonFrame* getCommonFrame() override;

private:
    static void setCascadeOpacity(Node* node, std::uint8_t opacity);
    LoadingOverlay* overlay(LoadingType type) const { return overlays_[static_cast<int>(type)]; }
    void removeOverlay(LoadingType type);
    /// Runs `build`, and hides what it added under `parent` and means to show, having its glyphs rasterised ahead.
    static std::vector<WeakPtr<Node>> hideWhatIsBuilt(Node& parent, const std::function<void()>& build);
    void showInNextFrame(std::uint64_t built, std::vector<WeakPtr<Node>> added, std::optional<LoadingType> overlay);

    WeakPtr<Navigator> parentScene_;
    LayerType layerType_ = LayerType::Title;
    VariantMap arguments_;
    std::array<WeakPtr<LoadingOverlay>, 3> overlays_;
    bool isRequesting_ = false;
    Rect contentRect_;
    CommonLayerConfigType commonLayerConfigType_ = CommonLayerConfigType::All;
    ScreenPictures pictures_{*this};
};
