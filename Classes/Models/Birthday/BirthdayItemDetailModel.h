/*
 * Describes one content of a birthday set. The master says what it is and which ids it refers to,
 * while the two flags for what was received are written later by BirthdayModelManager from the
 * server's states.
 */
#pragma once

#include "Models/Store/Record.h"

/// One thing in a birthday set.
class BirthdayItemDetailModel final : public Ref {
public:
    enum class ItemDetailType { SpecialStory = 1, Letter = 2, Present = 3 };

    // The folder belongs to the whole sale and is handed down through the set, because this entry
    // does not hold the sale's id.
    void setDataFromMap(const std::string& folder, const VariantMap& entry) {
        setItemDetailId(getInt(entry, "combinedsale_item_detail_id"));
        setItemDetailType(static_cast<ItemDetailType>(getInt(entry, "item_detail_type")));
        setSampleImagePath(pathFrom(entry, "sample_image", folder));
        setChapterId(getInt(entry, "chapter_mst_id"));
        setTicketId(getInt(entry, "ticket_mst_id"));
        setSpecialStoryId(getInt(entry, "special_story_mst_id"));
        setBonusFlg(getBool(entry, "bonus_item_flg"));
    }

    PROPERTY(int, ItemDetailId, -1);
    PROPERTY(ItemDetailType, ItemDetailType, ItemDetailType::SpecialStory);
    PROPERTY(std::string, SampleImagePath);
    /// With the ticket, the free digest; -1 for none.
    PROPERTY(int, ChapterId, -1);
    PROPERTY(int, TicketId, -1);
    PROPERTY(int, SpecialStoryId);
    /// Whether it takes both sets.
    PROPERTY(bool, BonusFlg);
    PROPERTY(bool, IsReceivePresent);
    PROPERTY(bool, IsReceiveBirthdayCard);
};
