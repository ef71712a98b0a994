/*
 * Turns one partner's master entry into picture paths under a shared folder, and looks up the home
 * screen's picture by story step.
 */
#include "Models/ScenarioEvent/ScenarioEventCharacterModel.h"

#include "Models/ScenarioEvent/EventMaster.h"

namespace {
constexpr char kPictures[] = "event_chara/thumbnail";
}  // namespace

void ScenarioEventCharacterModel::setDataFromMap(const VariantMap& entry) {
    setCharacterID(getInt(entry, "chara_id"));
    setSelectCharacterImage(pathFrom(entry, "select_chara_image", kPictures));
    setEpilogueCharacterButtonImages(pathFrom(entry, "epilog_chara_icon_image", kPictures));
    const VariantMap& files = getMap(entry, "mypage_image");
    ImagesByStep images;
    // The keys name steps, and eventStoryStep makes them the numbers that
    // getTopCharacterImageByProgress looks up. If two keys gave one number, the later in the map's
    // order would win.
    for (const auto& [step, file] : files) images[eventStoryStep(step)] = pathFrom(files, step, kPictures);
    setTopCharacterImages(std::move(images));
}

std::string ScenarioEventCharacterModel::getTopCharacterImageByProgress(int progress) const {
    const ImagesByStep images = getTopCharacterImages();
    return images.contains(progress) ? images.at(progress) : std::string();
}
