/*
 * Holds one character's birthday sale: its period, texts, picture paths and sets. It is filled
 * from the master, and after that BirthdayModelManager changes only the status of the sets and the
 * received flags of their contents.
 */
#pragma once

#include "Models/Birthday/BirthdayItemModel.h"

/// The sale of two sets for a character's birthday.
class BirthdayModel final : public Ref {
public:
    // The master sets the period through BirthdayStart and BirthdayEnd, so it need not be exactly
    // one calendar day.
    bool isBirthdayToday() const;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, BirthdaySaleId, -1);
    PROPERTY(int, BirthdayStart);
    PROPERTY(int, BirthdayEnd);
    PROPERTY(int, CharaId);
    /// Played after a purchase.
    PROPERTY(int, EffectId);
    // Both header texts are loaded whatever the date, and choosing between them is left to the
    // caller.
    PROPERTY(std::string, HeaderText);
    PROPERTY(std::string, HeaderTodayText);
    PROPERTY(std::string, NoticeText);
    PROPERTY(std::vector<std::string>, PRTextList);
    // This path and those below already contain the sale's folder.
    PROPERTY(std::string, HeaderImagePath);
    PROPERTY(std::string, BackgroundImagePath);
    PROPERTY(std::string, MiniCharaImagePath);
    PROPERTY(std::string, ButtonPurchasePointPath);
    PROPERTY(std::string, ButtonSpecialStoryPath);
    PROPERTY(std::string, ButtonDigestPath);
    PROPERTY(std::string, ButtonPresentboxPath);
    PROPERTY(std::string, ButtonAvatarPath);
    PROPERTY(std::string, ButtonLetterPath);
    PROPERTY(std::string, ButtonAlbumPath);
    PROPERTY(std::string, ButtonSeeAnotherPath);
    PROPERTY(std::string, IconPurchasedPath);
    PROPERTY(std::string, PRBackgroundImagePath);
    PROPERTY(RefList<BirthdayItemModel>, BirthdayItemModelList);
};
