/*
 * Fills a bonus from its master entry, looking the present up by id through its manager, so the
 * record holds the present itself.
 */
#include "Models/Gacha/GachaFrequencyBonusModel.h"

#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"

void GachaFrequencyBonusModel::setDataFromMap(const VariantMap& entry) {
    setPresent(ModelManager::getInstance()->getPresentModelManager()->getPresentById(getInt(entry, "present_item_id")));
    setThumbnailImage(getString(entry, "thumbnail_image"));
    setFrequencyBonusCount(getInt(entry, "frequency_bonus_count"));
}
