/*
 * Builds a popup with one line for each ranking entered, the ranking's name beside the player's
 * place in it. The height is settled first from the number of lines, and then the lines are set
 * from the bottom up, each lifted from the one spot that the layout describes.
 */
#include "Layers/Ranking/RankInPopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "Models/Ranking/RankInfoModel.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/ranking/ranking.h"

namespace {

using Lines = layout::ranking::RankIn;

// The label is added without a position, which the caller must set; null means that it could not
// be made.
BaseLabel* addLine(Popup* popup, const std::string& text, int size) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text,
                                           engine::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    popup->getContentLayer()->addChild(label);
    return label;
}

}  // namespace

// Any category but Charm is named パラメーター, and any period but daily and monthly 歴代. Elegance by
// month gives "パラメーターマンスリーランキング".
std::string RankInPopup::rankingName(const RankInfoModel& place) {
    using Type = RankInfoModel::RankingType;
    const char* category = place.getCategory() == RankInfoModel::RankingCategory::Charm ? "アバター" : "パラメーター";
    const char* period = place.getType() == Type::Daily     ? "デイリー"
                         : place.getType() == Type::Monthly ? "マンスリー"
                                                            : "歴代";
    return engine::format("%s%s%s", category, period, "ランキング");
}

bool RankInPopup::initWithPlaces(const RefList<RankInfoModel>& places) {
    const int count = static_cast<int>(places.size());
    const std::string title = "ランクインおめでとう";
    const float line = spotRect(Lines::kPath, Lines::kLine, {}).size.height;
    // Each place adds one line to the template's height, with fractions cut off: three lines of
    // 40.5 add 120.
    if (!initByTemplate(templateHeight(Lines::kSize, title) + count * static_cast<int>(line), title)) return false;
    hideCloseButton();
    addBtnOK();
    // The first place stands at the top; the last line is the lowest.
    for (int i = 0; i < count; ++i) {
        // With three places, i = 0 takes places[2] unlifted, and i = 2 takes places[0], two lines
        // higher.
        const RankInfoModel& place = *places[count - 1 - i];
        const Vec2 lift{0, i * line};
        BaseLabel* name = addLine(this, rankingName(place), 26);
        if (!name) continue;
        BaseLabel* rank = addLine(this, engine::format("%d%s", place.getRank(), "位"), 28);
        if (rank) {
            arrange(Lines::kPath, {{Lines::kName, name}, {Lines::kRank, rank}});
            // The lift comes after arrange, which has just put the label at the spot of the lowest
            // line.
            rank->setPosition(rank->getPosition() + lift);
        } else {
            arrange(Lines::kPath, {{Lines::kName, name}});
        }
        name->setPosition(name->getPosition() + lift);
    }
    return true;
}
