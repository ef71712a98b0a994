#pragma once

#include "BaseClasses/BaseLayer.h"

class NinePatchTouchableSprite;

/// The base of the developer's layers. The debug scene shows one of them at a time, and each names the next.
class LayerDebugBase : public BaseLayer {
public:
    /// An entry of a text menu: its caption, and what a tap on it does.
    struct MenuEntry {
        std::string text;
        std::function<void()> action;
    };

    bool init() override { return BaseLayer::init(); }

    /// Puts a new `T` in the place of `current` in its scene; a layer that cannot be made leaves `current` there.
    template <class T>
    static void open(engine::Node* current) {
        swap(current, T::create());
    }

    /// Puts `next` in the place of `current` in its scene.
    static void swap(engine::Node* current, BaseLayer* next);
    /// Takes `node` off its parent, keeping it until the frame ends: it may be taking the very touch that removes it.
    static void removeSafely(engine::Node* node);

protected:
    /// A column of large captions in the layer's middle.
    void addTextMenu(const std::vector<MenuEntry>& entries);
    /// The benches' button: a stretched picture of `size` with a white caption, placed by `anchor` at `position` and
    /// added to this layer.
    NinePatchTouchableSprite* addCaptionedButton(const std::string& caption, int fontSize, Size size, Vec2 anchor,
                                                 Vec2 position);
};
