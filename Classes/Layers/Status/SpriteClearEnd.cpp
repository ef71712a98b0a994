#include "Layers/Status/SpriteClearEnd.h"

#include "BaseClasses/BaseLabel.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/ClearEndHistoryModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"

namespace {

constexpr Color4B kTextColor{255, 94, 141, 255};

}  // namespace

SpriteClearEnd* SpriteClearEnd::create(const ClearEndHistoryModel& model) {
    return engine::makeWith<SpriteClearEnd>(&SpriteClearEnd::initWithModel, model);
}

bool SpriteClearEnd::initWithModel(const ClearEndHistoryModel& model) {
    if (!BaseSprite::init("status/status_background_history.png", true)) return false;
    setAnchorPoint(anchor::kMiddle);
    // An unknown character gives an empty line rather than a missing record.
    const std::string lines[] = {
        CommonUtility::getDateFromTimestamp(model.getDate(), CommonUtility::DateFormat::YearMonthDayTime),
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(model.getCharacterId()),
        model.getClearEndName()};
    constexpr float kHeights[] = {117, 70, 25};
    for (int i = 0; i < 3; ++i) {
        auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(26, FontUtils::FontType::Bold), lines[i],
                                               engine::TextHAlignment::Center);
        if (!label) continue;
        label->setTextColor(kTextColor);
        label->setPosition(getContentSize().width / 2, kHeights[i]);
        addChild(label);
    }
    return true;
}
