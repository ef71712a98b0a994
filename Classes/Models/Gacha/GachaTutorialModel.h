/*
 * Reads three ids and a list of pictures from one entry. Each element of "image_list" becomes a
 * record of its own, told apart from the others by its partner's character id.
 */
#pragma once

#include "Models/Gacha/GachaTutorialImageModel.h"

/// The tutorial's gacha, and the story that follows its draw.
class GachaTutorialModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setGachaID(getInt(entry, "gacha_id"));
        setTicketID(getInt(entry, "ticket_id"));
        setChapterID(getInt(entry, "chapter_id"));
        setGachaTutorialImages(recordsFrom<GachaTutorialImageModel>(getList(entry, "image_list")));
    }

    PROPERTY(int, GachaID);
    PROPERTY(int, TicketID);
    PROPERTY(int, ChapterID);
    PROPERTY(RefList<GachaTutorialImageModel>, GachaTutorialImages);
};
