/*
 * Draws one row of the ending history as a background picture with a text layout filled from the
 * model.
 */
#include "Layers/Status/SpriteClearEnd.h"

#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/ClearEndHistoryModel.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/status/status.h"

namespace {

using Row = layout::status::ClearEndRow;

}  // namespace

SpriteClearEnd* SpriteClearEnd::create(const ClearEndHistoryModel& model) {
    return engine::makeWith<SpriteClearEnd>(&SpriteClearEnd::initWithModel, model);
}

bool SpriteClearEnd::initWithModel(const ClearEndHistoryModel& model) {
    // Without the background there is no row: create then gives null, which the table has to allow
    // for.
    if (!BaseSprite::init("status/status_background_history.png", true)) return false;
    setAnchorPoint(anchor::kMiddle);
    // An unknown character gives an empty line rather than a missing record.
    Node* lines = UIGenerator::create(
        Row::kPath,
        withPlaceholders(
            {CommonUtility::getDateFromTimestamp(model.getDate(), CommonUtility::DateFormat::YearMonthDayTime),
             ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(model.getCharacterId()),
             model.getClearEndName()}));
    // A layout that cannot be made leaves a bare background, and the row still counts as created.
    if (lines) place(this, lines, {}, anchor::kBottomLeft);
    return true;
}
