/*
 * Gives typed access to the engine's settings store, which holds everything under string keys; no
 * value is cached here. Volumes and opacity go through a Level, which replaces what is out of
 * range, while the other settings pass through read and write. Guides and tried-on items first
 * have their enum value turned into a key by keyOf.
 */
#include "UtilClasses/UserConfig.h"

#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "engine/base/Settings.h"

using engine::Settings;

namespace {

using Guide = UserConfig::TutorialFirstAccessType;

/// A setting that runs from 0 to a maximum.
struct Level {
    const char* key;
    float maximum;
    // Serves both as the value of an unset key and as the replacement for one out of range.
    float standard;

    float get() const { return Settings::getInstance()->getFloat(key, standard); }
    void set(float value) const {
        // A value out of range is not clamped: a BGM volume of 1.2 is stored as 0.5, not as 1. NaN
        // fails both comparisons and gives the standard too.
        Settings::getInstance()->set(key, value >= 0 && value <= maximum ? value : standard);
    }
    void reset() const { set(standard); }
};

constexpr Level kBgmVolume{"DNE_bgm_volume", 1, 0.5f};
constexpr Level kSeVolume{"DNE_se_volume", 1, 0.75f};
constexpr Level kTextBoxOpacity{"DNE_textarea_transparency", 255, 255};
constexpr char kTutorialPopupKey[] = "tutorial_finishd_popup_type";

// The strings are the keys under which the flags are saved, so a changed spelling makes a
// completed guide count as new. A guide without a row reads as not completed, and completing it
// writes nothing.
constexpr std::pair<Guide, const char*> kGuideKeys[] = {
    {Guide::RoomTop, "room_top_first_access"},
    {Guide::ItemTop, "item_top_first_access"},
    {Guide::RoomAvatar, "room_avatar_first_access"},
    {Guide::RoomAvatarMenu, "room_avatar_menu_access"},
    {Guide::RoomGarden, "room_garden_first_access"},
    {Guide::RoomGardenMenu, "room_garden_menu_access"},
    {Guide::Album, "album_access"},
    {Guide::StatusSelf, "status_self"},
    {Guide::StatusOther, "status_other"},
    {Guide::Shop, "shop_first_access"},
    {Guide::FriendTop, "friend_top_first_access"},
    {Guide::FriendSearch, "friend_search_first_access"},
    {Guide::FriendListNormal, "friend_list_normal_first_access"},
    {Guide::FriendListNoFriend, "friend_list_no_friend_first_access"},
    {Guide::FriendSendMessage, "friend_send_message_first_access"},
    {Guide::TicketZero, "ticket_zero_first_access"},
    {Guide::CharacterList, "character_list_first_access"},
    {Guide::CharacterDetails, "character_details_first_access"},
    {Guide::Newcomer, "newcomer_first_access"},
    {Guide::NewcomerStory, "newcomer_story_first_access"},
    {Guide::Gacha, "gacha_first_access"},
    {Guide::AvatarCheck, "avatar_check_first_access"},
    {Guide::ParameterCheck, "parameter_check_first_access"},
    {Guide::MiniGameTop, "minigame_top_first_access"},
    {Guide::MiniGameQueenTraining, "minigame_queen_traning_first_access"},
    {Guide::MiniGameTrainingAgain, "minigame_traning_again_first_access"},
    {Guide::MailTop, "mail_top_first_access"},
    {Guide::MailOpened, "mail_opened_access"},
    {Guide::MailPresent, "mail_present_access"},
    {Guide::PresentBox, "present_box_first_access"},
    {Guide::MyPageButtonsOpen, "mypage_btn_open"},
    {Guide::TutorialGachaTop, "tutorial_gacha_top"},
    {Guide::TutorialGachaPlay, "tutorial_gacha_play"},
    {Guide::TutorialGachaChangeAvatar, "tutorial_gacha_change_avatar"},
    {Guide::TutorialGachaGetPresent, "tutorial_gacha_get_present"},
    {Guide::TutorialGachaOpenGacha, "tutorial_gacha_open_gacha"},
    {Guide::TutorialStory, "tutorial_story"},
    {Guide::ScenarioEventCharaSelect, "scenario_event_chara_select"},
};

// Null for a guide that has no row, which callers must test before they use the key.
const char* keyOf(Guide guide) {
    for (const auto& [type, key] : kGuideKeys) {
        if (type == guide) return key;
    }
    LOG_ERROR("マッチするキーがありません / %d", static_cast<int>(guide));
    return nullptr;
}

const char* keyOf(UserConfig::WearingAvatarType type) {
    return type == UserConfig::WearingAvatarType::Garden ? "DNE_temp_wearing_items_garden"
                                                         : "DNE_temp_wearing_items_room";
}

}  // namespace

UserConfig* UserConfig::getInstance() {
    static UserConfig instance;
    return &instance;
}

Variant UserConfig::read(const char* key, const Variant& fallback) {
    // The value travels as text and each getter turns it back with asInt, asBool or the like, so a
    // fallback has to survive being turned into text and back.
    return Settings::getInstance()->getString(key, fallback.asString());
}

void UserConfig::write(const char* key, Variant value) {
    Settings::getInstance()->set(key, std::move(value));
}

float UserConfig::getBgmVolume() const {
    return kBgmVolume.get();
}

void UserConfig::setBgmVolume(float volume) {
    kBgmVolume.set(volume);
}

void UserConfig::resetBgmVolume() {
    kBgmVolume.reset();
}

float UserConfig::getSeVolume() const {
    return kSeVolume.get();
}

void UserConfig::setSeVolume(float volume) {
    kSeVolume.set(volume);
}

void UserConfig::resetSeVolume() {
    kSeVolume.reset();
}

int UserConfig::getTrans() const {
    return static_cast<int>(kTextBoxOpacity.get());
}

void UserConfig::setTrans(int opacity) {
    // An opacity of 300 or -1 is stored as 255, the standard, which is also the maximum.
    kTextBoxOpacity.set(opacity);
}

void UserConfig::resetTrans() {
    kTextBoxOpacity.reset();
}

UserConfig::TutorialFinishedPopupType UserConfig::getTutorialFinishedPopupType() const {
    // An unset key reads as 0, which is None.
    return static_cast<TutorialFinishedPopupType>(read(kTutorialPopupKey, 0).asInt());
}

void UserConfig::setTutorialFinishedPopupType(TutorialFinishedPopupType type) {
    write(kTutorialPopupKey, type);
}

std::vector<int> UserConfig::getTempWearingAvtarItems(WearingAvatarType type) const {
    // Undoes the joining done by setTempWearingAvatarItems; before anything is stored, the text to
    // split is empty.
    return StrUtils::stringToVectorInt(read(keyOf(type), "").asString());
}

void UserConfig::setTempWearingAvatarItems(const std::vector<int>& itemIds, WearingAvatarType type) {
    // Overwrites the whole list, so the caller passes all the items and not just a new one.
    write(keyOf(type), StrUtils::vectorIntToString(itemIds));
}

bool UserConfig::isBeingDressed(int itemId) const {
    // Each call reads and splits the stored list again. The garden's list is looked at only if the
    // room's lacks the item.
    const auto wears = [&](WearingAvatarType type) {
        return std::ranges::count(getTempWearingAvtarItems(type), itemId) > 0;
    };
    return wears(WearingAvatarType::Room) || wears(WearingAvatarType::Garden);
}

bool UserConfig::getFirstAccess(TutorialFirstAccessType type) const {
    const char* key = keyOf(type);
    // The null test comes first, so a guide without a key never reaches the store.
    return key && read(key, false).asBool();
}

void UserConfig::completedFirstAccess(TutorialFirstAccessType type) {
    if (const char* key = keyOf(type)) write(key, true);
}

void UserConfig::resetFirstAccess() {
    // Writes false under each key of the table, which getFirstAccess reads just like an unset key.
    for (const auto& [type, key] : kGuideKeys) write(key, false);
}
