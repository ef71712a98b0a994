#pragma once

#include "Models/Store/Record.h"

/// A special story, which can be read again from the album.
class AlbumStoryModel final : public Ref {
public:
    /// The album's tab that lists it.
    enum class AlbumStoryType { None = 0, Main = 1, Gacha = 2, Event = 3 };
    /// Which download list its chapter is in.
    enum class AlbumResourceType { MainStory = 1, OtherStory = 2 };

    void setDataFromMap(const VariantMap& entry) {
        setStoryID(getInt(entry, "story_id"));
        setType(static_cast<AlbumStoryType>(getInt(entry, "type")));
        setResourceType(static_cast<AlbumResourceType>(getInt(entry, "resource_type")));
        setTitle(getString(entry, "title"));
        setSubTitle(getString(entry, "sub_title"));
        setChapterID(getInt(entry, "chapter_id"));
        setTicketID(getInt(entry, "ticket_id"));
        setCharaId(getInt(entry, "chara_id"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, StoryID);
    PROPERTY(AlbumStoryType, Type);
    PROPERTY(AlbumResourceType, ResourceType, AlbumResourceType::MainStory);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, SubTitle);
    PROPERTY(int, ChapterID);
    PROPERTY(int, TicketID);
    PROPERTY(int, CharaId);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
};
