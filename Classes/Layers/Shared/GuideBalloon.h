#pragma once

#include <string>
#include <vector>

#include "UtilClasses/Prelude.h"

class AutoTypingLabel;
class BaseSprite;
class ProgressCurrentIcon;
namespace engine {
class NinePatch;
class Node;
}  // namespace engine

/// The speech balloon of a first-visit guide: a nine-patch sized to its words, which it types, with a tail towards
/// the speaker and a bobbing mark that asks for a tap once they are typed; under them, if given, a node of the host's.
/// Its layout (`layout::tutorial::Balloon`) places its parts and names their pictures. The overlay that it is added to
/// holds its nodes.
class GuideBalloon {
public:
    /// Adds the balloon and its tail to `overlay` at `zOrder`, hidden. False, with nothing added, when its picture is
    /// not there.
    bool addTo(engine::Node* overlay, int zOrder);
    /// Types `text` into the balloon centred on `position`, its tail on the left or on the right side. `extra` shows
    /// under the text once that is complete; one shown before is removed.
    void show(bool isTailLeft, Vec2 position, float width, const std::string& text, engine::Node* extra);
    /// Replaces the words at once, without typing them.
    void changeText(const std::string& text);
    /// Moves the balloon and its tail.
    void moveTo(Vec2 position);
    void hide();
    /// Whether its words were still being typed; asking completes them at once.
    bool completeTyping();
    engine::NinePatch* getPicture() const { return balloon_; }

private:
    void placeTail(bool isTailLeft);

    engine::NinePatch* balloon_ = nullptr;
    BaseSprite* tail_ = nullptr;
    ProgressCurrentIcon* tapIcon_ = nullptr;
    AutoTypingLabel* label_ = nullptr;
    WeakPtr<engine::Node> extra_;
};
