/*
 * Holds one secret word as read from its master entry, with the text and image name adapted for
 * display.
 */
#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/CommonUtility.h"

/// A keyword that the story reveals after a ticket.
class SecretWordModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setSecretWordID(getInt(entry, "id"));
        // Both flags are kept as integers, so values other than 0 and 1 are not lost.
        setCharaFlag(getInt(entry, "character_flg"));
        setTouchFlag(getInt(entry, "touch_flg"));
        setTitle(getString(entry, "title"));
        setKeyWord(getString(entry, "keyword"));
        // The master marks line breaks as HTML: "A<br />B" becomes A and B on two lines.
        setDetailText(CommonUtility::getReplaceString(getString(entry, "text"), "<br />", "\n"));
        setImageName(pathFrom(entry, "image_file_name", "secret_word/thumbnail"));
        setBannerText(getString(entry, "banner_text"));
    }

    PROPERTY(int, SecretWordID);
    PROPERTY(int, CharaFlag);
    PROPERTY(int, TouchFlag);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, KeyWord);
    PROPERTY(std::string, DetailText);
    PROPERTY(std::string, ImageName);
    PROPERTY(std::string, BannerText);
};
