#pragma once

#include "UtilClasses/Prelude.h"

namespace engine {
class Node;
}

/// The player as she is dressed in her room: her head and shoulders, with a little of the room around them, as much
/// of her as other players' pictures show of them. It stands for her picture wherever the server has none of her.
class OwnBust {
public:
    /// `side` points square, with its anchor point in the middle. The avatar reaches beyond the square, so the caller
    /// cuts it to a frame; null without her clothes.
    static engine::Node* create(float side);
    /// `side` wide, with its top along the top of the frame and centred across it, where the frame's parent places it.
    static engine::Node* createInFrame(const engine::Node& frame, float side);
    /// Cut to the rounded square of players' pictures and centred on the node's origin, as `ThumbnailSprite` shows
    /// another player's.
    static engine::Node* createRounded(Size size);
};
