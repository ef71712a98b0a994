/*
 * Builds a character's shelf book from a touchable picture numbered by character id, with a hidden
 * mark placed on top of it.
 */
#include "Layers/Album/AlbumCharacter.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "layouts/album/album.h"

using Book = layout::album::ShelfBook;

bool AlbumCharacter::initWithCharacter(int characterId) {
    book_ = ExpandTouchableSprite::create(
        engine::format("chara/thumbnail/album/character_album_book_%d.png", characterId), true, "", 0);
    if (!book_) return false;
    // A drag that starts on a book still scrolls the shelf.
    book_->setSwallow(false);
    // The node takes the picture's size, and the picture sits at half of it, so a 100 x 140
    // picture is centred at (50, 70).
    const Size size = book_->getContentSize();
    setContentSize(size);
    book_->setPosition(size.width / 2, size.height / 2);
    addChild(book_);

    newMark_ = BaseSprite::create("common/icon/common_icon_new.png");
    newMark_->setVisible(false);
    book_->addChild(newMark_);
    arrange(Book::kPath, {{Book::kNew, newMark_}});
    return true;
}
