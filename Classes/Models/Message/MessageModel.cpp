#include "Models/Message/MessageModel.h"

void MessageModel::setDataFromMap(const VariantMap& row) {
    setMessageID(getString(row, "message_id"));
    setFriendSearchCode(getString(row, "friend_search_code"));
    setCharaId(getInt(row, "chara_id"));
    setAvatarThumbnail(getString(row, "avatar_thumbnail_url"));
    setNickname(getString(row, "nickname"));
    setSentTime(getInt(row, "send_date"));
    setMessage(getString(row, "message_text"));
    setMessageType(static_cast<messageType>(getInt(row, "sender_type")));
    setIsGreeting(getBool(row, "greeting_flg"));
    setSummaryCount(getInt(row, "summary_count"));
}
