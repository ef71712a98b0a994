/*
 * Offers one getter and setter pair per setting on a single shared object that has no fields of
 * its own: each call goes straight to the settings store through the private read and write. A
 * getter supplies the default that holds until its setter is first called. Simple settings are
 * handled inline here, while those that need a range check, a key lookup or a list conversion are
 * defined in the source file.
 */
#pragma once

#include "UtilClasses/Prelude.h"

/// What the player sets, and what the device must remember between launches, in the engine's settings store. The store
/// is saved at the end of every frame that changed it.
class UserConfig {
public:
    // Chooses between two separately stored item lists.
    enum class WearingAvatarType { Room = 0, Garden = 1 };
    /// How far My Page has come with the popups that follow the tutorial.
    enum class TutorialFinishedPopupType { None = 0, Guide = 1, Present = 2, Closing = 3 };
    /// The guides that are shown on a first visit.
    enum class TutorialFirstAccessType {
        // Flags are saved under string keys and not under these numbers, which serve to tell the
        // guides apart and appear in the log when a guide has no key. The numbering skips 24.
        RoomTop = 1,
        ItemTop = 2,
        RoomAvatar = 3,
        RoomAvatarMenu = 4,
        RoomGarden = 5,
        RoomGardenMenu = 6,
        Album = 7,
        StatusSelf = 8,
        StatusOther = 9,
        Shop = 10,
        FriendTop = 11,
        FriendSearch = 12,
        FriendListNormal = 13,
        FriendListNoFriend = 14,
        FriendSendMessage = 15,
        FreeTicketRecovery = 16,
        TicketExpense = 17,
        TicketZero = 18,
        CharacterList = 19,
        CharacterDetails = 20,
        Newcomer = 21,
        NewcomerStory = 22,
        Gacha = 23,
        AvatarCheck = 25,
        ParameterCheck = 26,
        MiniGameTop = 27,
        MiniGameQueenTraining = 28,
        MiniGameTrainingAgain = 29,
        MailTop = 30,
        MailOpened = 31,
        MailPresent = 32,
        PresentBox = 33,
        MyPageButtonsOpen = 34,
        TutorialGachaTop = 35,
        TutorialGachaPlay = 36,
        TutorialGachaChangeAvatar = 37,
        TutorialGachaGetPresent = 38,
        TutorialGachaOpenGacha = 39,
        TutorialStory = 40,
        ScenarioEventCharaSelect = 41,
    };

    static UserConfig* getInstance();

    // Volumes run from 0 to 1, the text box's opacity from 0 to 255. A value outside gives the default.
    float getBgmVolume() const;
    void setBgmVolume(float volume);
    // Stores the default, 0.5, rather than removing the key.
    void resetBgmVolume();
    float getSeVolume() const;
    void setSeVolume(float volume);
    // Stores 0.75, so effects start out louder than music.
    void resetSeVolume();
    int getTrans() const;
    void setTrans(int opacity);
    void resetTrans();

    // In these inline pairs the key is spelled out in both getter and setter and the two must stay
    // alike, or a saved value is never read back. The fallback is what a new player gets: here,
    // true.
    bool getShowFace() const { return read("DNE_show_face", true).asBool(); }
    void setShowFace(bool value) { write("DNE_show_face", value); }
    bool getVibrationFlag() const { return read("DNE_vibration", true).asBool(); }
    void setVibration(bool value) { write("DNE_vibration", value); }
    bool getShowAutoPlayFlag() const { return read("DNE_show_autoplay_btn", true).asBool(); }
    void setShowAutoPlayFlag(bool value) { write("DNE_show_autoplay_btn", value); }
    bool getAutoPlayFlag() const { return read("DNE_autoplay", false).asBool(); }
    void setAutoPlayFlag(bool value) { write("DNE_autoplay", value); }
    bool getDebugAutoPlayFlag() const { return read("DNE_debug_autoplay", false).asBool(); }
    void setDebugAutoPlayFlag(bool value) { write("DNE_debug_autoplay", value); }
    bool getStorySound() const { return read("DNE_story_sound", true).asBool(); }
    void setStorySound(bool value) { write("DNE_story_sound", value); }
    int getTypingInterval() const { return read("DNE_typing_interval", 1).asInt(); }
    void setTypingInterval(int value) { write("DNE_typing_interval", value); }
    std::string getHistoryScript() const { return read("DNE_history_text", "").asString(); }
    void setHistoryScript(const std::string& value) { write("DNE_history_text", value); }
    /// The scene at which the ticket being read was left; -1 between tickets.
    int getStorySceneID(bool isEvent) const { return read(sceneKey(isEvent), -1).asInt(); }
    // The two kinds of story have separate keys, so saving the scene of one leaves the other's
    // place untouched.
    void setStorySceneID(bool isEvent, int id) { write(sceneKey(isEvent), id); }
    int getStoryBgmID() const { return read("story_bgm_id", -1).asInt(); }
    void setStoryBgmID(int value) { write("story_bgm_id", value); }
    // Writes the same -1 that an unset key reads as, so cleared and never set look alike to the
    // getter.
    void clearStoryBgmId() { setStoryBgmID(-1); }
    int getBackgroundGoneTime() const { return read("background_gone_time", 0).asInt(); }
    void setBackgroundGoneTime(int value) { write("background_gone_time", value); }
    bool getIsPlayVideo() const { return read("PlayVideo", false).asBool(); }
    void setIsPlayVideo(bool value) { write("PlayVideo", value); }
    // For this and the two ticket values below, -1 means that nothing has been stored yet; 0 is an
    // ordinary value.
    int getChapterOrder() const { return read("chapter_order", -1).asInt(); }
    void setChapterOrder(int value) { write("chapter_order", value); }
    int getTicketOrder() const { return read("ticket_order", -1).asInt(); }
    void setTicketOrder(int value) { write("ticket_order", value); }
    int getTicketTotal() const { return read("ticket_total", -1).asInt(); }
    void setTicketTotal(int value) { write("ticket_total", value); }
    // Here an unset key reads as 0, unlike the -1 of the story settings above.
    int getNewsViewLatestInfoId() const { return read("news_view_latest_id", 0).asInt(); }
    void setNewsViewLatestInfoId(int value) { write("news_view_latest_id", value); }
    int getNewsViewLatestTime() const { return read("news_view_latest_time", 0).asInt(); }
    void setNewsViewLatestTime(int value) { write("news_view_latest_time", value); }
    int getNextStoryAppealImage() const { return read("next_story_appeal_image_id", 0).asInt(); }
    // Shares its key with getNextStoryAppealImage, despite the differing names.
    void setNextStoryAppealImageID(int value) { write("next_story_appeal_image_id", value); }
    // Read back as a plain number and cast, so the enumerators' values are part of the saved data
    // and must not be renumbered.
    TutorialFinishedPopupType getTutorialFinishedPopupType() const;
    void setTutorialFinishedPopupType(TutorialFinishedPopupType type);

    /// The avatar items being tried on.
    std::vector<int> getTempWearingAvtarItems(WearingAvatarType type) const;
    void setTempWearingAvatarItems(const std::vector<int>& itemIds, WearingAvatarType type);
    // True if the item is in either the room's or the garden's list.
    bool isBeingDressed(int itemId) const;

    /// Whether the guide has been COMPLETED.
    bool getFirstAccess(TutorialFirstAccessType type) const;
    // Sets the flag for one guide; only resetFirstAccess clears it again, and it does so for all
    // guides that have a key.
    void completedFirstAccess(TutorialFirstAccessType type);
    void resetFirstAccess();

private:
    // Getter and setter both take the key from here, so they cannot drift apart.
    static const char* sceneKey(bool isEvent) { return isEvent ? "scenario_event_cursID" : "DNE_curSID"; }
    // Callers pass a fallback of the type they then convert the result to.
    static Variant read(const char* key, const Variant& fallback);
    static void write(const char* key, Variant value);
};
