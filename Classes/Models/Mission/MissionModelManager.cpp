/*
 * Looks up the master data of missions by id and works out what the player still lacks. The six
 * getters share one template and differ only in file and record type. `getRequiredValue` starts
 * from the user's pending mission of the given type and takes the target from one of those
 * getters. `makeMissionCompleteApiArgument` stands apart and only builds a batch of requests.
 */
#include "Models/Mission/MissionModelManager.h"

#include "Models/Mission/MissionRequests.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Print.h"

namespace {

// Searches in file order, so of two entries with the same id the first wins. A miss still gives a
// record and not null, which lets `getRequiredValue` use the result unchecked.
template <class T>
T* missionFrom(const char* path, int id) {
    for (const Variant& entry : JsonUtils::getVectorFromFilePath(path)) {
        if (getInt(entry.asMap(), "id") == id) return recordFrom<T>(entry.asMap());
    }
    Print::error("データ取得エラー / %s: %d", path, id);
    return engine::make<T>();
}

}  // namespace

AvatarCheckModel* MissionModelManager::getAvatarCheckModelByID(int missionId) const {
    return missionFrom<AvatarCheckModel>("mission/json/mission_avatar_mst.json", missionId);
}

ParameterCheckModel* MissionModelManager::getParameterCheckModelByID(int missionId) const {
    return missionFrom<ParameterCheckModel>("mission/json/mission_parameter_mst.json", missionId);
}

RouteSelectModel* MissionModelManager::getRouteSelectModelByID(int missionId) const {
    return missionFrom<RouteSelectModel>("mission/json/mission_route_mst.json", missionId);
}

LetterAnnouncementModel* MissionModelManager::getLetterAnnouncementModel(int missionId) const {
    return missionFrom<LetterAnnouncementModel>("mission/json/mission_letterannouncement_mst.json", missionId);
}

NormalEndModel* MissionModelManager::getNormalEndModelByID(int missionId) const {
    return missionFrom<NormalEndModel>("mission/json/mission_normal_end_mst.json", missionId);
}

SecretEndModel* MissionModelManager::getSecretEndModelByID(int missionId) const {
    return missionFrom<SecretEndModel>("mission/json/mission_secret_end_mst.json", missionId);
}

VariantList MissionModelManager::makeMissionCompleteApiArgument(VariantMap data) {
    // Read before `data` is moved into the request on the next line; afterwards its content can no
    // longer be relied on.
    const int missionId = getInt(data, requests::kMissionId);
    VariantList batch = {requests::completeMission(missionId, std::move(data))};
    for (const char* action :
         {action::kStatus, action::kGetPresent, action::kMypage, action::kStoryStatus, action::kGetGacha})
        batch.push_back(Request::getRequestParam(action));
    return batch;
}

int MissionModelManager::getRequiredValue(StoryMissionType type) const {
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    const MissionInfoModel* mission = user->getMissionInfoModelInMissionByMissionType(type);
    // Without a pending mission of this type nothing is lacking.
    if (!mission) return 0;
    switch (type) {
        case StoryMissionType::ParameterCheck:
            // A check for 500 gives 80 to a player with 420 points and -30 to one with 530. An id
            // missing from the file reads as a target of 0, so the result is then the negated
            // points.
            return getParameterCheckModelByID(mission->getMissionID())->getParameter() - user->getMiniGamePoint();
        case StoryMissionType::LetterAnnouncement:
            return getLetterAnnouncementModel(mission->getMissionID())->getRequiredFavorable() - user->getLovePC();
        default: return 0;
    }
}
