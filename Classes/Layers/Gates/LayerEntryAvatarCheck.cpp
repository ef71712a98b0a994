/*
 * Announces the avatar trial, then opens it with the mission id as its one argument.
 */
#include "Layers/Gates/LayerEntryAvatarCheck.h"

bool LayerEntryAvatarCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initEntry(std::move(arguments), scene, [this] {
        replaceLayer(LayerType::AvatarCheck, {{"mission_id", getMissionId()}}, false);
    });
}
