#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

#include "Models/Store/Record.h"

class ClearEndHistoryModel;
class TutorialBaseLayer;

/// The player's own status page: her avatar, name, counters, friend id, message board and last ending, with the
/// editing of the name and the board, the choice of the avatar that My Page shows, and the ways to the login bonus,
/// the album, the story's progress, the message history and the endings reached.
class LayerStatusSelf final : public BaseLayerMain, public PopupDelegate, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerStatusSelf* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerStatusSelf>(&LayerStatusSelf::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);
    /// The first visit's guide, while it is due.
    static std::vector<std::string> picturesAtOpen();

    void willAppear() override { setTitleBar("ステータス"); }
    void transitionLayerAnimationWillStart(bool incoming) override;

    void popupShown(Popup* popup) override;
    void popupRemoved(Popup* popup) override;
    void goNextStep(int step) override;
    void finishedTutorial() override;

    /// The first visit's guide's first words, with the player's name in place of the first "%s" and nothing else
    /// read as a format.
    static std::string greetingFor(std::string text, const std::string& nickname);

private:
    /// The lock that the avatar switch shows over the garden while the garden is closed.
    static constexpr int kGardenLock = 411;

    void updateLayout();
    void drawUI();
    void adjustPosition(int offset);
    void addDecoration(const char* path, Vec2 position, Vec2 anchorPoint);
    void fillPage();
    void showAvatarLayer();
    void updateAvatarSwitch();
    void updateSelfIntroduciton();

    // The popups and the switch, in LayerStatusSelfPopups.cpp.

    void didTapBtnChangeName();
    void didTapBtnEditIntroduction();
    void didTapBtnChangeAvatar();
    void didChangeAvatarType();
    void didTapBtnClearEnd();
    void showIntroductionDone();
    void showGuide();

    Node* main_ = nullptr;
    Node* board_ = nullptr;
    Node* bottom_ = nullptr;
    RefList<ClearEndHistoryModel> clearEnds_;
    WeakPtr<TutorialBaseLayer> guide_;
};
