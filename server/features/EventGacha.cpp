/*
 * Runs gachas that are paid for in medals and in which a player wins each piece at most once. The
 * account keeps, for each gacha, the number of draws and the pieces won, plus a queue of pieces to
 * come first. A draw narrows the current pieces to those not yet won, checks the price, picks a
 * piece and checks its presents; only then does it take the medals, record the win and hand out
 * the rewards. The number of draws sets both the price and the count bonuses, so its increase must
 * come after both are worked out.
 */
#include "server/features/EventGacha.h"

#include <random>

#include "server/features/Gacha.h"
#include "server/features/Items.h"
#include "server/features/PresentBox.h"

namespace server {
namespace {

constexpr char kGachaMaster[] = "specialgacha/json/special_gacha.json";
constexpr char kPieceMaster[] = "specialgacha/json/gacha_panel.json";
/// The sample event gacha, which a lived-in account has drawn once.
constexpr int kSampleGacha = 5001, kSampleWon = 500102;

// Refuses an unknown gacha and one that is not current with the same message.
const Json& gachaMaster(Call& call, int gachaId) {
    const Json* gacha = call.masters.find(kGachaMaster, "gacha_id", gachaId);
    require(gacha && call.isCurrent(*gacha), "このガチャは開催されていません。");
    return *gacha;
}

int medalsHeld(Call& call, const Json& gacha) {
    return call.state<Items>().count(gacha.at("medal_item_id"));
}

/// The medals that the next draw takes: the first and the second may cost less than the rest.
int priceOf(const Json& gacha, int drawsMade) {
    const Json& prices = gacha.at("medal_prices");
    // Draws beyond the list pay its last price: with prices 1, 2 and 3, the first draw costs 1 and
    // the sixth costs 3. The list needs at least one price.
    return prices.at(std::min<std::size_t>(drawsMade, prices.size() - 1));
}

// The pointers lead into the master data and are not copies.
std::vector<const Json*> piecesOf(Call& call, int gachaId) {
    std::vector<const Json*> pieces;
    for (const Json& piece : call.masters.list(kPieceMaster)) {
        if (piece.at("gacha_id") == gachaId && call.isCurrent(piece)) pieces.push_back(&piece);
    }
    return pieces;
}

Json listGachas(Call& call) {
    EventGacha& state = call.state<EventGacha>();
    Json list = Json::array();
    for (const Json& gacha : call.masters.list(kGachaMaster)) {
        if (!call.isCurrent(gacha)) continue;
        const int gachaId = gacha.at("gacha_id");
        Json won = Json::array();
        for (const int pieceId : state.pieces[gachaId]) won.push_back({{out::kPanelMstId, pieceId}});
        list.push_back({{out::kGachaId, gachaId},
                        {out::kGachaItemCount, medalsHeld(call, gacha)},
                        {out::kGachaRequiredItemCount, priceOf(gacha, state.draws[gachaId])},
                        {out::kGachaExecutionCount, state.draws[gachaId]},
                        {out::kPanelList, won}});
    }
    return {{out::kGachaList, list}};
}

/// A piece not won yet: the first such that is queued, else by chance, the rarer types less often.
const Json& drawPiece(Call& call, const std::vector<const Json*>& left) {
    std::vector<int>& queued = call.state<EventGacha>().queued;
    while (!queued.empty()) {
        const int next = queued.front();
        // An entry leaves the queue even when its piece is not among those left. With 7, 9 and 4
        // queued and only 9 and 4 left, 7 is dropped, 9 is drawn and 4 waits for the next draw.
        queued.erase(queued.begin());
        const auto found = std::ranges::find_if(left, [&](const Json* piece) { return piece->at("panel_id") == next; });
        if (found != left.end()) return **found;
    }
    // The weights are relative and stand in the order of `left`, whose index the distribution
    // returns. Weights 3 and 1 give 75% and 25%; once the first piece is won, the other is
    // certain. `left` must not be empty, which `draw` makes sure of.
    std::vector<double> weights;
    for (const Json* piece : left) weights.push_back(gachaPieceChance(piece->at("panel_type")));
    std::discrete_distribution<std::size_t> chance(weights.begin(), weights.end());
    return *left[chance(call.random())];
}

// Null means that the piece has no special reward, either because the gacha lists none or because
// none names this piece.
const Json* rewardOf(const Json& gacha, const Json& piece) {
    if (!gacha.contains("gacha_rare_items")) return nullptr;
    for (const Json& reward : gacha.at("gacha_rare_items")) {
        if (reward.at("panel_id") == piece.at("panel_id")) return &reward;
    }
    return nullptr;
}

/// The presents of the count bonuses that the draw numbered `draw` earns.
std::vector<int> bonusesOf(const Json& gacha, int draw) {
    std::vector<int> presents;
    for (const Json& bonus : gacha.value("frequency_bonus_list", Json::array())) {
        // Equality, not "at least", so each bonus is earned by one draw only: a bonus for 10 comes
        // with the tenth draw and not with the eleventh.
        if (bonus.at("frequency_bonus_count") == draw) presents.push_back(bonus.at("present_item_id"));
    }
    return presents;
}

Json draw(Call& call) {
    const Json& gacha = gachaMaster(call, call.number(param::kGachaMstId));
    // Only single draws are accepted; any other count is a bad request.
    if (call.number(param::kGachaPlayCount) != 1) throw GameError::badRequest();
    const int gachaId = gacha.at("gacha_id");
    EventGacha& state = call.state<EventGacha>();
    std::set<int>& won = state.pieces[gachaId];
    std::vector<const Json*> left = piecesOf(call, gachaId);
    std::erase_if(left, [&](const Json* piece) { return won.contains(piece->at("panel_id").get<int>()); });
    require(!left.empty(), "すべての景品を手に入れています。");
    const int medalItem = gacha.at("medal_item_id");
    const int price = priceOf(gacha, state.draws[gachaId]);
    require(medalsHeld(call, gacha) >= price, "ガチャメダルが足りません。");

    const Json& piece = drawPiece(call, left);
    const Json* reward = rewardOf(gacha, piece);
    // The draw under way is not counted yet, hence the 1: with 9 made, this looks up the bonuses
    // of draw 10.
    const std::vector<int> bonuses = bonusesOf(gacha, state.draws[gachaId] + 1);
    // A missing present and an explicit -1 both mean there is none to check. These checks stand
    // before `takeItem`, so a refusal comes before medals are spent or the win is recorded.
    if (reward && reward->value("present_item_id", -1) != -1) checkPresent(call, reward->at("present_item_id"));
    for (const int present : bonuses) checkPresent(call, present);

    takeItem(call, medalItem, price);
    won.insert(piece.at("panel_id").get<int>());
    ++state.draws[gachaId];
    Json answer = {
        {out::kItemList, Json::array()},
        {out::kPanelList, Json::array({{{out::kGachaPanelId, piece.at("panel_id")}, {out::kPanelCount, 1}}})}};
    if (reward) {
        // A null result adds nothing to the item list, which then stays empty, as it does for a
        // piece without a reward.
        if (Json reported = grantGachaReward(call, *reward, false); !reported.is_null())
            answer[out::kItemList].push_back(reported);
    }
    // The game lists the bonus itself, from the draws made.
    for (const int present : bonuses) sendPresent(call, present);
    return answer;
}

}  // namespace

void addEventGachaRules(Rules& rules) {
    rules.section<EventGacha>();
    rules.onNewAccount([](Call& call, Preset preset) {
        if (preset != Preset::Regular) return;
        EventGacha& state = call.state<EventGacha>();
        // The draw count and the won pieces are set together so that they agree: one draw made,
        // one piece won.
        state.draws[kSampleGacha] = 1;
        state.pieces[kSampleGacha] = {kSampleWon};
        constexpr int kMedal = 33;
        giveItem(call, kMedal, 2);
    });
    rules.action("getSpecialGacha", listGachas);
    rules.action("setSpecialGacha", draw);
}

}  // namespace server
