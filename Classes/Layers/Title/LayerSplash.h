#pragma once

#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Platform/VideoPlayerDelegate.h"
#include "UtilClasses/Resources/DownloadType.h"

/// The start-up load: the downloads and the opening movie side by side, then the player's data, then the game.
class LayerSplash final : public BaseLayerMain, public VideoPlayerDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerSplash* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerSplash>(&LayerSplash::initWithParentScene, scene);
    }
    /// The archives that the player needs at this stage of the game.
    static DownloadType downloadSelection();

    void onEnterTransitionDidFinish() override;
    void didFinishVideo(VideoPlayerStatus::PlayedStatus status) override;

private:
    bool initWithParentScene(Navigator* scene);
    /// Once the version file is known.
    void startLoad();
    void after(float seconds, void (LayerSplash::*step)());
    void showDownloadNotice();
    void replaceAction();
    void nextAction();
    /// Works off the queue of the player's selection, with its progress shown, then runs `done`.
    void download(std::function<void()> done);
    void didFinishDownload();
    void continueWhenReady();
    void userInit();
    void didLoadResources();

    bool isDownloading_ = false;
    bool hasSentBatch_ = false;
};
