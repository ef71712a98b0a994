/*
 * Compares what a draw brought with the gacha it came from, and turns that into rewards and lines
 * of text. Rewards are matched by the id of what they carry, and pieces by their panel id;
 * `eventRewardsOf` builds on `rareRewardsOf`. The gacha must already include the draw in its piece
 * counts and its execution count, because the tests for new pieces and earned bonuses compare
 * those totals with the draw.
 */
#include "Models/Gacha/GachaRewards.h"

#include <algorithm>
#include <array>

#include "UtilClasses/Prelude.h"

namespace gacha_rewards {
namespace {

// `carried` is the reward's getter for one kind of content and `idOf` that kind's id getter, so
// one loop serves all four kinds. The outer loop runs over what was given, which keeps the draw's
// order: for given ids 5, 9, 5 and a single reward carrying 5, that reward is queued twice and 9
// adds nothing.
template <class Record, class Get, class Id>
void match(const RefList<GachaRareItemModel>& rewards, const RefList<Record>& given, Get carried, Id idOf,
           std::vector<GachaRareItemModel*>& queue) {
    for (const auto& record : given) {
        const auto found = std::ranges::find_if(rewards, [&](const RefPtr<GachaRareItemModel>& reward) {
            const Record* carries = ((*reward).*carried)();
            // A reward that carries another kind returns null here, so the test must come before
            // the id is read.
            return carries && ((*carries).*idOf)() == ((*record).*idOf)();
        });
        if (found != rewards.end()) queue.push_back(found->get());
    }
}

// A piece that the list does not contain counts as 0, which lets callers compare held and drawn
// amounts without a special case.
int countOf(const RefList<GachaPanelModel>& panels, int panelId) {
    const auto found = std::ranges::find(panels, panelId, &GachaPanelModel::getPanelId);
    return found == panels.end() ? 0 : (*found)->getPanelCount();
}

}  // namespace

// The result holds plain pointers that keep nothing alive: they are good only while the gacha
// still holds its rewards.
std::vector<GachaRareItemModel*> rareRewardsOf(const BaseGachaModel& gacha, const GachaPlayModel& draw) {
    const RefList<GachaRareItemModel> rewards = gacha.getGachaRareItems();
    std::vector<GachaRareItemModel*> queue;
    match(rewards, draw.getPresentList(), &GachaRareItemModel::getPresent, &PresentModel::getPresentId, queue);
    match(rewards, draw.getMailList(), &GachaRareItemModel::getMail, &MailModel::getMailId, queue);
    match(rewards, draw.getAlbumStoryList(), &GachaRareItemModel::getAlbumStory, &AlbumStoryModel::getStoryID, queue);
    if (const CharacterModel* character = draw.getCharacterModel()) {
        // A list of one lets `match` handle the character like the other kinds. The cast is needed
        // because `RefPtr` takes a non-const pointer; `match` only reads the record.
        RefList<CharacterModel> met{RefPtr<CharacterModel>(const_cast<CharacterModel*>(character))};
        match(rewards, met, &GachaRareItemModel::getCharacter, &CharacterModel::getCharaID, queue);
    }
    return queue;
}

// With 3 held and 3 drawn the piece is new; with 3 held and 1 drawn the player had 2 before.
// Without a draw, only a piece of which none is held counts as new.
bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, int panelId) {
    const int held = countOf(gacha.getGachaPanels(), panelId);
    const int hit = draw ? countOf(draw->getPanelList(), panelId) : 0;
    return held == hit;
}

bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, GachaRareItemRarity rarity) {
    const RefList<GachaPanelModel> panels = gacha.getGachaPanels();
    const auto found = std::ranges::find(panels, rarity, &GachaPanelModel::getPanelType);
    return found == panels.end() || isNewPiece(gacha, draw, (*found)->getPanelId());
}

// The drawn pieces know only their id and count, so number and rarity come from the gacha's panel
// with the same id. A piece that matches no panel is left out.
std::string hitText(const GachaModel& gacha, const RefList<GachaPanelModel>& drawn) {
    static const std::array<const char*, 12> kMarks = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫"};
    struct Hit {
        int number;
        GachaRareItemRarity type;
        int count;
    };
    std::vector<Hit> hits;
    const RefList<GachaPanelModel> panels = gacha.getGachaPanels();
    for (const auto& piece : drawn) {
        for (const auto& panel : panels) {
            if (panel->getPanelId() == piece->getPanelId())
                hits.push_back({panel->getPanelNo(), panel->getPanelType(), piece->getPanelCount()});
        }
    }
    // The normal hearts are appended in the order of this list, so it has to be sorted before the
    // text is built.
    std::ranges::stable_sort(hits, {}, &Hit::number);

    std::string premier, rarePlus, rare, normal;
    for (const Hit& hit : hits) {
        switch (hit.type) {
            case GachaRareItemRarity::Rare: rare = engine::format("レアハート×%d♥HIT!", hit.count); break;
            case GachaRareItemRarity::RarePlus: rarePlus = engine::format("レア+ハート×%d♥HIT!", hit.count); break;
            case GachaRareItemRarity::Premier: premier = engine::format("プレミアハート×%d♥HIT!", hit.count); break;
            default:
                // There are marks for 1 to 12 only, number 3 taking index 2. Any other number
                // would read outside the array, so such a piece shows just its count.
                if (hit.number >= 1 && hit.number <= 12) normal += std::string(kMarks[hit.number - 1]) + "×";
                normal += std::to_string(hit.count);
        }
    }
    std::string text;
    // The normal hearts get their heading and ending only if there are some. Empty lines are
    // skipped, so line breaks stand only between lines that have text.
    for (const std::string& line :
         {premier, rarePlus, rare, normal.empty() ? "" : "ノーマルハート" + normal + "♥HIT!"}) {
        if (line.empty()) continue;
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}

// Unlike `rareRewardsOf`, this returns counted references, which the rewards made here for the
// bonuses need in order to outlive the call.
RefList<GachaRareItemModel> eventRewardsOf(const EventGachaModel& gacha, const GachaPlayModel& draw) {
    RefList<GachaRareItemModel> rewards;
    for (GachaRareItemModel* reward : rareRewardsOf(gacha, draw)) {
        // A character is never an event gacha's reward.
        if (!reward->getCharacter()) rewards.emplace_back(reward);
    }
    for (const GachaFrequencyBonusModel* bonus : gacha.getGachaFrequencyBonuses()) {
        // Only an exact match earns a bonus: with bonuses at 5 and 10 draws, the tenth draw adds
        // the second one alone.
        if (bonus->getFrequencyBonusCount() != gacha.getGachaExecutionCount()) continue;
        rewards.emplace_back(engine::make<GachaRareItemModel>())->setPresent(bonus->getPresent());
    }
    return rewards;
}

// The first test that holds decides the line. After one draw the second price is shown even if a
// bonus comes next, and a coming bonus is announced before the completed collection.
std::string nextDrawText(const EventGachaModel& gacha) {
    if (!gacha.isListed()) return "";
    const int needed = gacha.getGachaRequiredItemCount();
    if (gacha.getGachaExecutionCount() == 0) return engine::format("初回は%d枚で回せるよ♪", needed);
    if (gacha.getGachaExecutionCount() == 1) return engine::format("2回目は%d枚で回せる☆", needed);
    if (gacha.isNextFrequencyBonus()) return "次は回数特典が貰える!";
    if (gacha.isCompleteGacha()) return "全種類GET☆おめでとう!";
    return engine::format("%d枚で1回回せるよ♪", needed);
}

}  // namespace gacha_rewards
