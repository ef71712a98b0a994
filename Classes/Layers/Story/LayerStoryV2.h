#pragma once

#include <memory>

#include "BaseClasses/AutoTypingLabel.h"
#include "Layers/Story/StorySettings.h"
#include "Layers/Story/StoryTicket.h"
#include "Layers/Story/StoryView.h"
#include "Layers/Story/StoryWayOut.h"
#include "Layers/StoryFlow/StoryPlayer.h"
#include "ScreenKit/BaseLayerMain.h"

class Popup;
class StoryDownloads;
class StoryModelManager;
class StorySceneEnd;
class StorySceneModel;

/// The story screen: it plays one ticket, scene by scene, and decides what follows each scene and the last. What a
/// ticket shows is the `StoryView`'s: the pictures are its `StoryStage`'s and the words its `StoryTextWindow`'s. It
/// runs no action itself, since that would block a change of screen.
class LayerStoryV2 final : public BaseLayerMain, public AutoTypingStoryScreen, public StoryPlayer {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerStoryV2* createWithArguments(VariantMap arguments, Navigator* scene);
    LayerStoryV2();
    ~LayerStoryV2() override;
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The backdrop of a story opened for a mission, which shows it at once, for decoding while it is on its way.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);

    /// Plays another ticket on this screen.
    void loadStoryWithArguments(const VariantMap& arguments) override;

    // Missions that are played in place of a ticket.
    void selectPOVFlow(int missionId) override;
    void letterAnnouncementFlow(int missionId) override;

    // For what holds up a scene.
    void missionFinished();
    void goToRootEnd() override { wayOut_.toRouteEnd(); }
    void showUnreadableError() const { wayOut_.giveUpUnreadable(); }

    // For the settings popup.
    /// The music of the story in progress, or `sound::kNone`.
    int getStoryBgmID() const;
    void checkAutoTypingFlag() { StorySettings::showAutoPlay(view_.getControls()); }
    void changeTransparency(float opacity);
    void setTransparency(int opacity) const { view_.setWindowOpacity(opacity); }

    void setTapIconVisibility(bool isVisible) override;
    /// Ends the scene, if its text is complete and nothing holds it.
    void scriptTypingFinished() override;

    void didAppear() override;
    void onEnter() override;
    void onExit() override;

private:
    static constexpr char kSilentSceneTimer[] = "silentScene";

    // Starting.
    void startStory();
    void startStoryWithChapterIDAndTicketID(int chapterId, int ticketId);
    void loadHistoryFlow();
    static void checkBgmInStory() { StorySettings::replayMusic(); }
    void showBackdrop();
    void initUIParts();
    void removeUIParts();
    static void loadStory();

    // From scene to scene.
    StorySceneModel* scene() const;
    void goToSceneID(int sceneId);
    void saveCurrentSceneID() const;
    void storyProceed();
    void updateWithSceneJSONModel();
    void didFinishTyping();
    void resumeReading();

    // The buttons.
    void settingsBtnCallback();
    void didTapStopAutoPlayer();
    void showExplainAutoPlayer() { settings_.explainAutoPlay(view_.getControls()); }
    void showHistoryLayer();

    // What a scene may end with.
    void initChoiceLayer();
    void sendSelection(int position, int nextSceneId);
    void POVSelected(bool isHis, Popup* question, int missionId);
    void leaveBy(void (LayerStoryV2::*wayOut)());

    // Leaving.
    void ticketEndFlow();
    void reportTicket();
    void goToMypage() { wayOut_.toMyPage(); }
    void goToNewcomerTop() { wayOut_.toNewcomerTop(); }
    void goToActionUrl() { wayOut_.followActionUrl(); }
    void goBackToPreviousLayer() { popLayer(); }

    StoryTicket ticket_;
    StoryWayOut wayOut_;
    std::unique_ptr<StoryModelManager> storyModelManager_;
    RefPtr<StoryDownloads> downloads_;
    std::unique_ptr<StorySceneEnd> sceneEnd_;
    StoryView view_;
    StorySettings settings_;
    int curSID_ = -1;
    bool hasStarted_ = false;
    bool isUIReady_ = false;
    /// The scene waits for something other than a tap on its text.
    bool isWaitingForAction_ = false;
    /// A ticket opened over another screen has ended, and this screen waits to be left. Showing anything new ends it.
    bool hasEnded_ = false;
};
