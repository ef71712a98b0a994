#pragma once

#include "BaseClasses/BaseSprite.h"

/// The parts that the narrator and the guide are made of.
namespace speech_balloon {

enum class Tail { Left, Right };

/// A balloon that is larger than its wrapped text by `padding`.
engine::Node* makeBalloon(const std::string& serif, int fontSize, int wrapWidth, Size padding, Tail tail);
/// A stretched picture; an empty node of that size when the picture is not there.
engine::Node* makePanel(const std::string& image, Size size);
/// The mini character, whole or from the waist up, anchored at its bottom left.
BaseSprite* makeCharacter(int characterId, bool isWhole);

/// The pictures of `makeBalloon` with that tail, and of `makeCharacter`, for prefetching them.
std::vector<std::string> balloonPictures(Tail tail);
std::string characterPicture(int characterId, bool isWhole);

}  // namespace speech_balloon
