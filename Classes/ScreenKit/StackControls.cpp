/*
 * Turns the moves that a screen or the frame asks for into calls on the navigator. Replace and
 * push are packed into a `ScreenChange` and go through `request`, while the pops all end in
 * `popToLayersStackIndex` with a target index. The stack itself belongs to the navigator, which is
 * looked up again for each move.
 */
#include "ScreenKit/StackControls.h"

#include "ScreenKit/Navigator.h"

void StackControls::replaceLayer(LayerType type, bool animated, Animation animation) {
    // The explicit empty map selects the overload with arguments; without it this would call
    // itself.
    replaceLayer(type, VariantMap(), animated, animation);
}

void StackControls::replaceLayer(LayerType type, VariantMap arguments, bool animated, Animation animation) {
    // The values fill `ScreenChange` by position, so their order must follow its fields: kind,
    // type, arguments, animated, animation.
    request({ScreenChange::Kind::Replace, type, std::move(arguments), animated, animation});
}

void StackControls::replaceLayerAsRootLayer(LayerType type, bool animated, Animation animation) {
    replaceLayerAsRootLayer(type, VariantMap(), animated, animation);
}

void StackControls::replaceLayerAsRootLayer(LayerType type, VariantMap arguments, bool animated, Animation animation) {
    request({ScreenChange::Kind::ReplaceAsRoot, type, std::move(arguments), animated, animation});
}

void StackControls::pushLayer(LayerType type, bool animated, Animation animation) {
    pushLayer(type, VariantMap(), animated, animation);
}

void StackControls::pushLayer(LayerType type, VariantMap arguments, bool animated, Animation animation) {
    request({ScreenChange::Kind::Push, type, std::move(arguments), animated, animation});
}

void StackControls::popLayer(bool animated, Animation animation) {
    // The target is the screen below the top: with three screens the top is index 2 and the target
    // 1. With a single screen the index passed on is -1.
    popToLayersStackIndex(getLayersStackCount() - 2, animated, animation);
}

void StackControls::popToRootLayer(bool animated, Animation animation) {
    popToLayersStackIndex(0, animated, animation);
}

void StackControls::popToLayersStackIndex(int index, bool animated, Animation animation) {
    if (Navigator* scene = getParentScene()) scene->requestPop(index, animated, animation);
}

void StackControls::clearLayersStack() {
    if (Navigator* scene = getParentScene()) scene->dropCoveredScreens();
}

int StackControls::getLayersStackCount() {
    const Navigator* scene = getParentScene();
    // Zero stands for a missing scene as well as for an empty stack.
    return scene ? static_cast<int>(scene->getLayersStack().size()) : 0;
}

void StackControls::request(ScreenChange change) {
    // `requestChange` is protected in `Navigator`, which names this class a friend for such calls.
    if (Navigator* scene = getParentScene()) scene->requestChange(std::move(change));
}
