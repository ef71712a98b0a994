#pragma once

#include "ScreenKit/BaseLayerMain.h"

/// The title screen. It asks the server how far the player is, and then offers to start.
class LayerTop final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerTop>(&LayerTop::initWithParentScene, scene);
    }
    /// The device calls this, through the app, once the player has answered its question about push notifications;
    /// `scene` is the app's, whose title asked.
    static void moveToMain(Navigator* scene);

    void onEnterTransitionDidFinish() override;

private:
    bool initWithParentScene(Navigator* scene);
    /// Once their pictures have come: the screen's background, and the node that holds the view over it.
    void addBackgroundAndView();
    /// Shows the view once both the answer and its pictures have come, in whichever order.
    void showViewWhenReady();
    void updateSetting();
    void initWithView();
    void onStartClicked();
    void onHandoffClicked();

    Node* view_ = nullptr;
    bool isViewDecoded_ = false;
    bool isAnswered_ = false;
};
