#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "UtilClasses/ShownText.h"

void ScenarioEventMiniGameCompetitorModel::setDataFromMap(const VariantMap& entry) {
    setThumbnail(getString(entry, "thumbnail_filename"));
    setNickName(ShownText::cut(getString(entry, "nickname"), ShownText::kName));
    setAvatarPoint(getInt(entry, "avatar_point"));
    setEventParameter(getInt(entry, "event_parameter"));
    setFriendSearchCode(getString(entry, "friend_search_code"));
}
