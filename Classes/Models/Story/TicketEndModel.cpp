/*
 * Refills the whole end-of-ticket record from one answer, so that nothing of the previous answer
 * remains in it. The three order numbers are also written to the player's settings, which keep
 * their last known value when an answer leaves them out.
 */
#include "Models/Story/TicketEndModel.h"

#include "Models/Mission/StoryMissionType.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/UserConfig.h"

namespace {

// For the first three ids and the love points, both 0 and -1 mean that nothing was given. A letter
// id of 0 is dropped, while a secret word id of 0 is kept and only -1 or a missing key drops it.
VariantMap rewardsOf(const VariantMap& answer) {
    const auto isGiven = [&](const char* key) { return getInt(answer, key) != 0 && getInt(answer, key) != -1; };
    VariantMap rewards;
    for (const char* key : {out::kSpecialStoryMstId, out::kLetterMstId, out::kStillMstId}) {
        if (isGiven(key)) rewards[key] = getInt(answer, key);
    }
    if (isGiven(out::kTotalLovePC)) rewards[out::kTotalLovePC] = answer;
    // For these two, 0 is an id.
    for (const char* key : {out::kSecretWordId, out::kReviewingId}) {
        if (getInt(answer, key, -1) != -1) rewards[key] = getInt(answer, key);
    }
    return rewards;
}

std::string messageOf(const VariantMap& answer) {
    // A number -1 in place of the text means no message, and would otherwise be shown as text.
    if (getInt(answer, "complete_message") == -1) return {};
    return CommonUtility::getReplaceString(getString(answer, "complete_message"), "<br />", "\n");
}

/// Also kept in the settings, for the answers that lack it.
int position(const VariantMap& answer, const char* key, void (UserConfig::*remember)(int)) {
    // The setting is written only when the key is there. The record still gets -1 for a missing
    // one, so a reader can tell that this answer did not say.
    if (has(answer, key)) (UserConfig::getInstance()->*remember)(getInt(answer, key));
    return getInt(answer, key, -1);
}

// An answer may name its mission directly or in its mission list, of which the first entry alone
// is looked at.
bool namesMission(const VariantMap& answer, StoryMissionType type) {
    const auto isOfType = [type](const VariantMap& entry) {
        return getInt(entry, out::kMissionGroupId) == static_cast<int>(type);
    };
    const VariantList& missions = getList(answer, out::kMissionList);
    return isOfType(answer) || (!missions.empty() && isOfType(missions.front().asMap()));
}

}  // namespace

void TicketEndModel::setDataFromMap(const VariantMap& entry) {
    setTickEndPopupValueMap(rewardsOf(entry));
    setTicketEndText(messageOf(entry));
    setAppealImageID(getInt(entry, out::kAppealId, -1));
    setTicketEndBannerID(getInt(entry, "banner_id", -1));
    setChapterOrder(position(entry, out::kChapterOrderNo, &UserConfig::setChapterOrder));
    setTicketOrder(position(entry, out::kTicketOrderNo, &UserConfig::setTicketOrder));
    setTicketTotal(position(entry, out::kLastTicketOrderNo, &UserConfig::setTicketTotal));
    setIsInMissonTicketIntroduction(namesMission(entry, StoryMissionType::TicketIntroduction));
    setIsInMissonTicketZero(namesMission(entry, StoryMissionType::TicketZero));
    setIsInMissonPresentBox(namesMission(entry, StoryMissionType::PresentBox));
}
