/*
 * Makes a character's icon and, for a chapter of 1 or more, adds the chapter's mark as its child
 * at the spot given by the layout.
 */
#include "Layers/Progress/ProgressCharaIconSelected.h"

#include "BaseClasses/Arrangement.h"
#include "layouts/shell/shell.h"

ProgressCharaIconSelected* ProgressCharaIconSelected::create(int characterId, int chapter) {
    auto* icon = engine::make<ProgressCharaIconSelected>();
    icon->init(characterPicture(characterId), true);
    if (chapter > 0) {
        auto* mark = BaseSprite::create(chapterPicture(chapter));
        icon->addChild(mark);
        arrange(layout::progress::Parts::kPath, {{layout::progress::Parts::kChapter, mark}});
    }
    return icon;
}

std::string ProgressCharaIconSelected::characterPicture(int characterId) {
    return engine::format("chara/thumbnail/common/icon/caracter_common_icon_%d.png", characterId);
}

// Chapters 1 to 13 have a picture each, and 14 and above share the secret one. Values below 1 are
// formatted as they are, so create tests for them first.
std::string ProgressCharaIconSelected::chapterPicture(int chapter) {
    constexpr int kLastNumberedChapter = 13;
    if (chapter > kLastNumberedChapter) return "common/icon/story_icon/common_icon_story_secret.png";
    return engine::format("common/icon/story_icon/common_icon_story_%d.png", chapter);
}
