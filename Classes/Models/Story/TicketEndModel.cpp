#include "Models/Story/TicketEndModel.h"

#include "Models/Mission/StoryMissionType.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/UserConfig.h"

namespace {

VariantMap rewardsOf(const VariantMap& answer) {
    const auto isGiven = [&](const char* key) { return getInt(answer, key) != 0 && getInt(answer, key) != -1; };
    VariantMap rewards;
    for (const char* key : {"special_story_mst_id", "letter_mst_id", "still_mst_id"}) {
        if (isGiven(key)) rewards[key] = getInt(answer, key);
    }
    if (isGiven("total_love_p_c")) rewards["total_love_p_c"] = answer;
    // For these two, 0 is an id.
    for (const char* key : {"secret_word_id", "reviewing_id"}) {
        if (getInt(answer, key, -1) != -1) rewards[key] = getInt(answer, key);
    }
    return rewards;
}

std::string messageOf(const VariantMap& answer) {
    if (getInt(answer, "complete_message") == -1) return {};
    return CommonUtility::getReplaceString(getString(answer, "complete_message"), "<br />", "\n");
}

/// Also kept in the settings, for the answers that lack it.
int position(const VariantMap& answer, const char* key, void (UserConfig::*remember)(int)) {
    if (has(answer, key)) (UserConfig::getInstance()->*remember)(getInt(answer, key));
    return getInt(answer, key, -1);
}

bool namesMission(const VariantMap& answer, StoryMissionType type) {
    const auto isOfType = [type](const VariantMap& entry) {
        return getInt(entry, "mission_group_id") == static_cast<int>(type);
    };
    const VariantList& missions = getList(answer, "mission_list");
    return isOfType(answer) || (!missions.empty() && isOfType(missions.front().asMap()));
}

}  // namespace

void TicketEndModel::setDataFromMap(const VariantMap& entry) {
    setTickEndPopupValueMap(rewardsOf(entry));
    setTicketEndText(messageOf(entry));
    setAppealImageID(getInt(entry, "appeal_id", -1));
    setTicketEndBannerID(getInt(entry, "banner_id", -1));
    setChapterOrder(position(entry, "chapter_order_no", &UserConfig::setChapterOrder));
    setTicketOrder(position(entry, "ticket_order_no", &UserConfig::setTicketOrder));
    setTicketTotal(position(entry, "last_ticket_order_no", &UserConfig::setTicketTotal));
    setIsInMissonTicketIntroduction(namesMission(entry, StoryMissionType::TicketIntroduction));
    setIsInMissonTicketZero(namesMission(entry, StoryMissionType::TicketZero));
    setIsInMissonPresentBox(namesMission(entry, StoryMissionType::PresentBox));
}
