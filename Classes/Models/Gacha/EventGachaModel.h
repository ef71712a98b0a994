#pragma once

#include "Models/Gacha/BaseGachaModel.h"
#include "Models/Gacha/GachaFrequencyBonusModel.h"

/// A time-limited gacha, which is drawn with medals.
class EventGachaModel final : public BaseGachaModel {
public:
    EventGachaModel() {
        setGachaID(-1);
        setStart(-1);
        setEnd(-1);
    }

    void setDataFromMap(const VariantMap& entry) {
        setBackgroundImage(getString(entry, "background_image"));
        setLabelBackgroundImage(getString(entry, "label_background_image"));
        setGachaButtonImage(getString(entry, "gacha_button_image"));
        setGachaAppealImages(stringsFrom(getList(entry, "gacha_appeal_images"), "appeal_image"));
        setGachaFrequencyBonuses(recordsFrom<GachaFrequencyBonusModel>(getList(entry, "frequency_bonus_list")));
        setGachaNotice(textFrom(entry, "gacha_notice"));
        setGachaTextColor(textFrom(entry, "gacha_text_color"));
        BaseGachaModel::setDataFromMap(entry);
    }

    PROPERTY(std::string, BackgroundImage);
    PROPERTY(std::string, LabelBackgroundImage);
    PROPERTY(std::string, GachaButtonImage);
    PROPERTY(std::vector<std::string>, GachaAppealImages);
    PROPERTY(RefList<GachaFrequencyBonusModel>, GachaFrequencyBonuses);
    PROPERTY(std::string, GachaNotice);
    PROPERTY(std::string, GachaTextColor);
    /// The medals held, those that the next draw needs, and the draws made: -1 until the server has said.
    PROPERTY(int, GachaItemCount, -1);
    PROPERTY(int, GachaRequiredItemCount, -1);
    PROPERTY(int, GachaExecutionCount, -1);
};
