/*
 * Fills a rival from one entry of the answer's friend list. The nickname is cut here, so the
 * getter returns the short form and the full one is not kept.
 */
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownText.h"

void ScenarioEventMiniGameCompetitorModel::setDataFromMap(const VariantMap& entry) {
    setThumbnail(getString(entry, out::kThumbnailFilename));
    setNickName(ShownText::cut(getString(entry, out::kNickname), ShownText::kName));
    setAvatarPoint(getInt(entry, out::kAvatarPoint));
    setEventParameter(getInt(entry, out::kEventParameter));
    setFriendSearchCode(getString(entry, out::kFriendSearchCode));
}
