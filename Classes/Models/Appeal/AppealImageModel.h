/*
 * Holds one promotional picture, filled from its entry and the id of the appeal, which the list
 * that owns it passes in.
 */
#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/CommonUtility.h"

/// A promotional picture with its caption.
class AppealImageModel final : public Ref {
public:
    void setDataFromMap(int appealId, const VariantMap& entry) {
        setAppealID(appealId);
        setImageName(getString(entry, "file_name"));
        setImagePath(pathFrom(entry, "file_name", "image_appeal_v2/thumbnail"));
        // Line breaks come as a tag in the text: "A<br />B" becomes two lines. Only this exact
        // spelling is replaced.
        setMessageText(CommonUtility::getReplaceString(textFrom(entry, "message_text"), "<br />", "\n"));
        setRate(getInt(entry, "rate"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, AppealID, -1);
    PROPERTY(std::string, ImageName);
    PROPERTY(std::string, ImagePath);
    PROPERTY(std::string, MessageText);
    PROPERTY(int, Rate);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
};
