/*
 * Fills a message from a row of a message table, whose column names are the keys here; nickname
 * and text are cut on the way in, so the getters give the cut text, and `IsNew`, which no column
 * holds, is left as it was.
 */
#include "Models/Message/MessageModel.h"
#include "UtilClasses/ShownText.h"

void MessageModel::setDataFromMap(const VariantMap& row) {
    setMessageID(getString(row, "message_id"));
    setFriendSearchCode(getString(row, "friend_search_code"));
    setCharaId(getInt(row, "chara_id"));
    setAvatarThumbnail(getString(row, "avatar_thumbnail_url"));
    setNickname(ShownText::cut(getString(row, "nickname"), ShownText::kName));
    setSentTime(getInt(row, "send_date"));
    setMessage(ShownText::cut(getString(row, "message_text"), ShownText::kMessage));
    setMessageType(static_cast<messageType>(getInt(row, "sender_type")));
    setIsGreeting(getBool(row, "greeting_flg"));
    setSummaryCount(getInt(row, "summary_count"));
}
