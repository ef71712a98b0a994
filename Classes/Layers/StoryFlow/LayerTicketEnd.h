#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "Layers/StoryFlow/FullScreenAppeal.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Models/Story/TicketEndModel.h"
#include "ScreenKit/BaseLayerMain.h"

class AppealImageModel;
class KRTButton;
class TutorialBaseLayer;

/// Closes a ticket of the main story: how far the chapter has come, an appeal, the rewards and the way on. In the
/// tutorial it also introduces story tickets.
class LayerTicketEnd final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::StatusAndNavigation;
    static LayerTicketEnd* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerTicketEnd>(&LayerTicketEnd::initWithParentScene, scene);
    }

    bool initWithParentScene(Navigator* scene);
    /// The large pictures that it opens with, or holds ready to show, for decoding them while it is on its way.
    static std::vector<std::string> picturesAtOpen();

    /// Leaves for the gacha.
    void secretWordCallBack() { replaceLayerAsRootLayer(LayerType::Gacha); }

    void didAppear() override;
    void finishedTutorial() override;
    void goNextStep(int step) override;

private:
    /// The step of the tutorial that the screen hosts.
    enum class missionType { None, TicketIntroduction, TicketZero, PresentBox };

    struct Progress {
        int chapter = -1;
        int ticket = -1;
        int total = -1;
    };

    void initWithView();
    static Progress readProgress(const TicketEndModel& record);
    void addProgressFrame(const Progress& progress, bool isInline);
    static const AppealImageModel* findAppeal(const TicketEndModel& record);
    void addInlineAppeal(const AppealImageModel& appeal, const Progress& progress);
    void addTutorialArrow();

    void checkDisplayPopup();
    void continueBtnCallback();

    void startTutorialStep();
    void speak();
    void sendCompleteTutorialMission();
    void onRequestComplateMission();
    void tutrorialReceviedPresentAnimation();
    void btnGrayOut();
    void btnRecovry();

    RefPtr<MissionPopupManager> missionPopups_ = MissionPopupManager::create();
    RefPtr<TicketEndModel> record_;
    WeakPtr<KRTButton> continueButton_;
    FullScreenAppeal appeal_;
    WeakPtr<TutorialBaseLayer> tutorial_;
    missionType missionType_ = missionType::None;
    int ticketCount_ = 0;
    bool hasAppeared_ = false;
    /// The tutorial mission's request was given up, so the continue button sends it again.
    bool isMissionUnsent_ = false;
};
