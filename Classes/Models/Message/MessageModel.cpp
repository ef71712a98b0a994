#include "Models/Message/MessageModel.h"

#include <tuple>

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

bool MessageModel::isSameAs(const MessageModel& other) const {
    const auto fields = [](const MessageModel& message) {
        return std::tie(message.theMessageID_, message.theFriendSearchCode_, message.theCharaId_,
                        message.theAvatarThumbnail_, message.theNickname_, message.theSentTime_, message.theMessage_,
                        message.theIsNew_, message.theMessageType_, message.theIsGreeting_, message.theSummaryCount_);
    };
    return fields(*this) == fields(other);
}
