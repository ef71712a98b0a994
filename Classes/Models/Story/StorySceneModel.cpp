/*
 * Turns one scene entry of the script into a record. The helpers choose the background, gather the
 * figures that can be drawn and build the optional button and popup, while setDataFromMap assigns
 * the results along with the plain values. Numbers are cast straight to the enums of the header,
 * so the order of those enums has to follow the script.
 */
#include "Models/Story/StorySceneModel.h"

#include "UtilClasses/UserConfig.h"

namespace {

// A still wins over an ordinary background. Its second version is taken when the player's setting
// shows the face and the entry names one; otherwise the first is used.
std::string backgroundOf(const std::string& folder, const VariantMap& entry) {
    if (const std::string still = pathFrom(entry, "still_image_1", folder); !still.empty()) {
        const std::string withFace = pathFrom(entry, "still_image_2", folder);
        return UserConfig::getInstance()->getShowFace() && !withFace.empty() ? withFace : still;
    }
    const std::string stem = pathFrom(entry, "background_img_hash", folder);
    const std::string extension = getString(entry, "extension");
    // A stem "bg" without an extension becomes "bg.png", and with "jpg" it becomes "bg.jpg". An
    // empty stem gets no extension, so that it still reads as no background.
    return stem.empty() ? stem : stem + "." + (extension.empty() ? "png" : extension);
}

StorySceneModel::CharacterMap charactersOf(const std::string& folder, const VariantMap& entry) {
    StorySceneModel::CharacterMap characters;
    for (const Variant& element : getList(entry, "characters")) {
        auto* character = recordFrom<StoryCharacterModel>(folder, element.asMap());
        // Figures with the same body picture share a key, so the later one replaces the earlier.
        if (character->isDrawable()) characters[character->getMainImagePath()] = character;
    }
    return characters;
}

template <class T>
T* optionalRecord(const VariantMap& entry, const char* key) {
    // Gives null unless the value is a map, so a scene without a button or popup can be told from
    // one whose record is merely empty.
    return getValue(entry, key).isMap() ? recordFrom<T>(getMap(entry, key)) : nullptr;
}

}  // namespace

void StorySceneModel::setDataFromMap(const std::string& folder, const VariantMap& entry) {
    setSceneID(getInt(entry, "scene_id"));
    setNextSceneID(getInt(entry, "next_scene_id"));
    setSpeaker(getString(entry, "name_window_text"));
    setStoryText(getString(entry, "story_text"));
    setBackgroundImg(backgroundOf(folder, entry));
    setCharacters(charactersOf(folder, entry));
    setChoices(recordsFrom<ChoiceModel>(getList(entry, "answers")));
    setButton(optionalRecord<ButtonModel>(entry, "show_button"));
    setPopup(optionalRecord<PopupModel>(entry, "show_popup"));
    // The default has to be -1, as 0 is not among the popup types.
    setPopupType(static_cast<PopupType>(getInt(entry, "popup_type", -1)));
    setTutorialMissionID(getInt(entry, "mission_id", kNoMission));
    setBgmID(getInt(entry, "bgm_id"));
    setBgmEffectType(static_cast<BgmEffect>(getInt(entry, "bgm_effect")));
    setBgmDelay(getInt(entry, "bgm_delay"));
    setSeID(getInt(entry, "se_id"));
    setSeEffectType(static_cast<SeEffect>(getInt(entry, "se_effect")));
    setBgBaseColorString(getString(entry, "bg_base_color"));
    setFilterType(static_cast<Filter>(getInt(entry, "filter")));
    setShakeType(static_cast<Shake>(getInt(entry, "shake")));
    setShaderType(static_cast<Shader>(getInt(entry, "change_color")));
    setBackgroundEffectType(getInt(entry, "background_effect"));
    setParticalID(getInt(entry, "screen_effect"));
    setSpriteStudioID(getInt(entry, "ss_effect"));
    setSpriteStudioPositionX(getFloat(entry, "ss_position_x"));
    setSpriteStudioPositionY(getFloat(entry, "ss_position_y"));
    setCutInFileID(pathFrom(entry, "cut_in_file", folder));
    setCutInEffectType(getInt(entry, "cut_in_effect"));
    setIsRunFlash(getBool(entry, "flash_flg"));
    setIsRunVibration(getBool(entry, "vibration_flg"));
}
