/*
 * Fills one reward from its master entry. The entry names what is given by id only, so the
 * matching manager looks it up and the reward keeps that manager's record.
 */
#include "Models/Gacha/GachaRareItemModel.h"

#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"

void GachaRareItemModel::setDataFromMap(const VariantMap& entry) {
    setPanelID(getInt(entry, "panel_id"));
    setRare(static_cast<GachaRareItemRarity>(getInt(entry, "rare")));
    setDescription(getString(entry, "description"));
    setSpecialStoryImage(getString(entry, "special_story_image"));

    ModelManager* models = ModelManager::getInstance();
    // The first id that is not -1 wins and the later ones are not read: with a present_item_id of
    // -1, a letter_id of 7 and a chara_id of 3, only letter 7 is set.
    if (const int present = getInt(entry, "present_item_id"); present != -1) {
        setPresent(models->getPresentModelManager()->getPresentById(present));
    } else if (const int letter = getInt(entry, "letter_id"); letter != -1) {
        setMail(models->getMailModelManager()->getMailById(letter));
    } else if (const int story = getInt(entry, "special_story_id"); story != -1) {
        setAlbumStory(models->getAlbumStoryModelManager()->getAlbumStoryById(story));
    } else if (const int character = getInt(entry, "chara_id"); character != -1) {
        setCharacter(models->getCharacterDataManager()->getCharacterModelByCharacterID(character));
    }
}
