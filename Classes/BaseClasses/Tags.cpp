/*
 * Applies one change to a widget known only by its tag: `findOptionalTag` searches for it, `useAs`
 * works out its class, and a failure of either is logged or returned as false. A null node fails
 * every cast, so a search result can go straight into `useAs` untested. The class list of each
 * function decides which widgets it accepts, so a new kind of button has to be added to the lists
 * that should serve it.
 */
#include "BaseClasses/Tags.h"

#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "UtilClasses/Print.h"
#include "engine/text/Label.h"

using engine::Node;

namespace {

/// Calls `use` with the node as the first of the classes that it belongs to. False when it belongs to none.
template <class... Classes>
bool useAs(Node* node, const auto& use) {
    const auto useIfSo = [&](auto* widget) {
        if (widget) use(widget);
        return widget != nullptr;
    };
    // The fold stops at the first cast that succeeds, so `use` runs at most once, and a base class
    // has to be listed after the classes derived from it.
    return (useIfSo(dynamic_cast<Classes*>(node)) || ...);
}

bool bindTap(Node* button, const std::function<void()>& action) {
    return useAs<TouchableSprite, NinePatchTouchableSprite, ThumbnailSprite>(button, [&](auto* widget) {
        // The action is copied into the callback, which outlives this call. An empty one still
        // counts as bound and is tested at the tap, since calling an empty std::function throws.
        widget->setTouchEndCallback([action](auto*) {
            if (action) action();
        });
    });
}

}  // namespace

Node* findOptionalTag(Node* root, int tag) {
    // The template's own parts share their tags with the content of some popups.
    if (auto* popup = dynamic_cast<Popup*>(root)) root = popup->getContentLayer();
    if (!root) return nullptr;
    std::vector<Node*> queue{root};
    // Goes breadth first, so a match among the root's children wins over one further down; the
    // root's own tag is not looked at. The loop counts by index because `push_back` may move the
    // vector's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Node* child : queue[i]->getChildren()) {
            if (child->getTag() == tag) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

void logMissingTag(int tag) {
    Print::error("The layout has no suitable part with tag %d", tag);
}

void onTap(Node* button, std::function<void()> action) {
    if (!bindTap(button, action)) Print::error("A tap is bound to something that is no button");
}

void onTap(Node* root, int tag, std::function<void()> action) {
    if (!bindTap(findOptionalTag(root, tag), action)) logMissingTag(tag);
}

void setText(Node* root, int tag, const std::string& text) {
    Node* part = findOptionalTag(root, tag);
    const auto write = [&](engine::Label* label) { label->setString(text); };
    if (useAs<engine::Label>(part, write)) return;
    if (!part || !useAs<engine::Label>(part->getChildByTag(UIGenerator::kCaptionTag), write)) logMissingTag(tag);
}

void setPicture(Node* root, int tag, const std::string& path) {
    Node* part = findOptionalTag(root, tag);
    // Each class takes its own number of paths. The chain ends at the first class that fits, so
    // the later ones are not tried.
    const bool isSet = useAs<KRTButton>(part, [&](auto* button) { button->changeSprite(path, path, path); }) ||
                       useAs<TouchableSprite>(part, [&](auto* sprite) { sprite->changeSprite(path, path); }) ||
                       useAs<BaseSprite>(part, [&](auto* sprite) { sprite->changeTo(path); }) ||
                       useAs<engine::Sprite, engine::NinePatch>(part, [&](auto* image) { image->setTexture(path); });
    if (!isSet) logMissingTag(tag);
}

void setShown(Node* root, int tag, bool isShown) {
    if (Node* part = findByTag(root, tag)) part->setVisible(isShown);
}

void setTouchable(Node* root, int tag, bool isTouchable) {
    const auto set = [&](auto* button) { button->setTouchEnable(isTouchable); };
    if (!useAs<KRTButton, TouchableSprite, NinePatchTouchableSprite, ThumbnailSprite>(findOptionalTag(root, tag),
                                                                                      set)) {
        logMissingTag(tag);
    }
}

void setToggled(Node* root, int tag, bool isOn) {
    if (!setToggled(findOptionalTag(root, tag), isOn)) logMissingTag(tag);
}

bool setToggled(Node* widget, bool isOn) {
    return useAs<ButtonToggle, NinePatchButtonToggle>(widget, [&](auto* toggle) { toggle->setStatus(isOn); });
}
