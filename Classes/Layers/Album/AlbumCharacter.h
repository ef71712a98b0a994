#pragma once

#include "BaseClasses/ExpandTouchableSprite.h"

/// One character's book on the album's shelf, with a mark while something in it is unread.
class AlbumCharacter final : public engine::Node {
public:
    static AlbumCharacter* create(int characterId) {
        return engine::makeWith<AlbumCharacter>(&AlbumCharacter::initWithCharacter, characterId);
    }

    void setTouchEndCallback(TouchableSprite::Callback callback) { book_->setTouchEndCallback(std::move(callback)); }
    void showNew(bool isShown) { newMark_->setVisible(isShown); }

private:
    bool initWithCharacter(int characterId);

    ExpandTouchableSprite* book_ = nullptr;
    Node* newMark_ = nullptr;
};
