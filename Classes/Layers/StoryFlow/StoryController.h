#pragma once

#include "Models/Mission/StoryMissionType.h"
#include "Models/Story/StoryType.h"
#include "ScreenKit/SceneSource.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/Network/SendBatch.h"

class BaseLayerMain;
class Navigator;
class StoryPlayer;

/// The one way into the story: asks the server what comes next, and opens that ticket, gate or ending. It keeps no
/// position of its own. A request that the player gives up on a screen without controls leads to one that has some.
class StoryController {
public:
    using StoryType = ::StoryType;
    using StoryMissionType = ::StoryMissionType;

    /// Where the story player goes after a ticket that was opened directly.
    enum class TypeTicketEnd { None = -1, MyPage = 1000, Newcomer = 1001 };

    virtual ~StoryController() = default;

    static StoryController* getInstance();
    /// The flow runs between screens and scenes, so the app tells it, each time it asks, which scene's screens it
    /// changes; without a source, or while none shows, it changes nothing.
    static SceneSource& scenes();

    static bool isChapterExist(int chapterId);
    static bool isTicketExist(int chapterId, int ticketId);

    // Opening one known ticket.

    void loadStory(StoryType type, int chapterId, int ticketId, bool push, TypeTicketEnd endType, bool animated);
    /// The link is followed when the ticket ends.
    void loadStory(StoryType type, int chapterId, int ticketId, bool push, const std::string& url, bool animated);
    void loadOriginalStoryWithChapterIDAndTicketID(int chapterId, int ticketId);
    /// A story player that is showing reads the ticket in place.
    void startStory(int chapterId, int ticketId, bool push, VariantMap arguments, bool animated);

    // The main story, led by the server.

    void loadStoryFromServer(bool push = false, StoryType type = StoryType::Main) { sendRequestNextTicket(type, push); }
    void sendRequestCompleteTicket(int ticketId);
    void goToMissionByType(StoryMissionType missionType, int missionId);
    void ticketEndFlow();
    void routeEndFlow(int missionId);
    void inSufficientTicketFlow();
    /// Opens the story of the partner just chosen, after the review reminder if one is due.
    void continueStoryAfterSelectedPrince();

protected:
    StoryController() = default;

    /// Sends a batch, with the retry dialog.
    void post(VariantList requests, BatchOptions options);
    /// The same with the touch gate closed until the first answer.
    void postBehindGate(VariantList requests, BatchOptions options);
    /// Changes the running main scene's screen; nothing happens without such a scene.
    static void open(ScreenChange::Kind kind, LayerType screen, VariantMap arguments, bool animated);
    /// Goes to `exit` if the current screen has no controls to go on with.
    static void leaveDeadEnd(LayerType exit, VariantMap arguments = {});
    virtual void didGiveUpRequest();
    /// Lets go of the pictures that only the texture cache holds, a share a frame.
    static void dropUnusedTextures();
    static BaseLayerMain* getCurrentScreen();

private:
    /// What follows a mission that is completed without a screen of its own.
    enum class CompleteMissionType { NextTicket, MyPageAppear, TutorialFinished, BothRouteFavorableMax };

    void sendRequestNextTicket(StoryType type, bool push);
    void onResponseNextTicket(bool push);
    void onResponseCompleteTicket();
    void onResponseAllowComplete(int missionId);
    void onResponseCompleteMission(CompleteMissionType type);

    static StoryPlayer* getStoryPlayer();
    /// Completes the mission and reads back what it changes.
    void completeMission(int missionId, StoryMissionType mission, CompleteMissionType type);
    void storyPlayerMissionFlow(StoryMissionType missionType, int missionId);
    void routeNormalFlow(int missionId);
    void defaultAvatarsChange(int missionId);
    void secretInsufficient(int missionId);
    void ticketRecovery(int missionId);
    void myPageAppear(int missionId);
    void myPageBtnOpen(int missionId);
    void tutorialFinished(int missionId);
    void bothRouteFavorableMax(int missionId);
    static void useTicket();
    static void buyTicket();
};
