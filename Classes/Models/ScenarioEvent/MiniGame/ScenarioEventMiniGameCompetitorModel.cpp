#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"

void ScenarioEventMiniGameCompetitorModel::setDataFromMap(const VariantMap& entry) {
    setThumbnail(getString(entry, "thumbnail_filename"));
    setNickName(getString(entry, "nickname"));
    setAvatarPoint(getInt(entry, "avatar_point"));
    setEventParameter(getInt(entry, "event_parameter"));
    setFriendSearchCode(getString(entry, "friend_search_code"));
}
