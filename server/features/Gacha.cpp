#include "server/features/Gacha.h"

#include <random>
#include <tuple>

#include "server/features/Keepsakes.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"

namespace server {
namespace {

constexpr char kGachaMaster[] = "gacha/json/free_gacha.json";
constexpr char kPieceMaster[] = "gacha/json/gacha_panel.json";
constexpr int kMostDraws = 10;
constexpr int kNormalPiece = 1;
/// The only kind of sale: some copies of chosen pieces, for the gold that each piece is worth.
constexpr char kSellChosen[] = "2";
/// Each character's first gacha is open from the start.
constexpr int kOpenAtStart[] = {101, 401, 701};
/// The first gacha, which a new player draws once in her tutorial, belongs to no character.
constexpr int kFirstGachaCharacter = 99;
/// The first gacha's gift: gacha points for one draw of the partner's gacha.
constexpr int kGiftItem = 25, kGiftPoints = 100;

const Json& gachaMaster(Call& call, int gachaId) {
    const Json* gacha = call.masters.find(kGachaMaster, "gacha_id", gachaId);
    require(gacha, "ガチャが見つかりません。");
    return *gacha;
}

bool isFirstGacha(const Json& gacha) {
    return gacha.at("character_id") == kFirstGachaCharacter;
}

bool isOpen(Call& call, const Json& gacha) {
    return call.state<Gacha>().opened.contains(gacha.at("gacha_id").get<int>()) && call.isCurrent(gacha);
}

std::vector<const Json*> piecesOf(Call& call, int gachaId) {
    std::vector<const Json*> pieces;
    for (const Json& piece : call.masters.list(kPieceMaster)) {
        if (piece.at("gacha_id") == gachaId && call.isCurrent(piece)) pieces.push_back(&piece);
    }
    require(!pieces.empty(), "このガチャにはハートがありません。");
    return pieces;
}

Json listGachas(Call& call) {
    const Gacha& state = call.state<Gacha>();
    Json list = Json::array();
    for (const Json& gacha : call.masters.list(kGachaMaster)) {
        if (!isOpen(call, gacha) || gacha.at("gacha_point").get<int>() <= 0) continue;
        const int gachaId = gacha.at("gacha_id");
        Json held = Json::array();
        if (const auto found = state.pieces.find(gachaId); found != state.pieces.end()) {
            for (const auto& [pieceId, count] : found->second)
                held.push_back({{out::kPanelMstId, pieceId}, {out::kPanelCount, count}});
        }
        list.push_back(
            {{out::kGachaId, gachaId}, {out::kGachaPoint, gacha.at("gacha_point")}, {out::kPanelList, held}});
    }
    return {{out::kGachaList, list}, {out::kFreeGachaFlg, int{state.hasFreeDraw}}};
}

/// The pieces of `draws` draws, in the order drawn: first those queued for this gacha, then by chance.
std::vector<const Json*> drawPieces(Call& call, int gachaId, int draws) {
    const std::vector<const Json*> pieces = piecesOf(call, gachaId);
    std::map<int, int> ofType;
    for (const Json* piece : pieces) ++ofType[piece->at("panel_type").get<int>()];
    std::vector<double> weights;
    for (const Json* piece : pieces) {
        const int type = piece->at("panel_type");
        weights.push_back(static_cast<double>(gachaPieceChance(type)) / ofType[type]);
    }
    std::discrete_distribution<std::size_t> chance(weights.begin(), weights.end());

    std::vector<int>& queued = call.state<Gacha>().queued;
    std::vector<const Json*> drawn;
    if (const Json& gacha = gachaMaster(call, gachaId); isFirstGacha(gacha)) {
        // Its first heart is always the one whose reward the tutorial puts on.
        const Json& reward = gacha.at("gacha_rare_items").at(0);
        const auto rare =
            std::ranges::find_if(pieces, [&](const Json* p) { return p->at("panel_id") == reward.at("panel_id"); });
        require(rare != pieces.end(), "このガチャにはハートがありません。");
        drawn.push_back(*rare);
    }
    while (std::ssize(drawn) < draws) {
        const auto next = std::ranges::find_if(
            pieces, [&](const Json* piece) { return !queued.empty() && piece->at("panel_id") == queued.front(); });
        if (next != pieces.end()) {
            queued.erase(queued.begin());
            drawn.push_back(*next);
        } else {
            drawn.push_back(pieces[chance(call.random())]);
        }
    }
    return drawn;
}

/// The reward that a rare piece brings, as the gacha's master names it; null for a normal piece.
const Json* rewardOf(const Json& gacha, const Json& piece) {
    if (piece.at("panel_type") == kNormalPiece || !gacha.contains("gacha_rare_items")) return nullptr;
    for (const Json& reward : gacha.at("gacha_rare_items")) {
        if (reward.at("panel_id") == piece.at("panel_id")) return &reward;
    }
    return nullptr;
}

Json draw(Call& call) {
    const Json& gacha = gachaMaster(call, call.number(param::kGachaMstId));
    const int draws = call.number(param::kGachaPlayCount);
    if (draws < 1 || draws > kMostDraws) throw GameError::badRequest();
    Profile& profile = call.state<Profile>();
    Gacha& state = call.state<Gacha>();
    // The first gacha is never listed and is anyone's. Its tutorial lives on the device, which may play it again: a
    // second draw answers as the first did and gives nothing.
    if (isFirstGacha(gacha)) {
        require(call.isCurrent(gacha), "このガチャはまだオープンしていません。");
        if (draws != 1) throw GameError::badRequest();
        if (!state.firstDraw.is_null()) return state.firstDraw;
    } else {
        require(isOpen(call, gacha), "このガチャはまだオープンしていません。");
        require(gacha.at("character_id") == profile.partner, "恋のお相手のガチャだけ回すことができます。");
    }
    const bool isFree = state.hasFreeDraw && draws == 1 && !isFirstGacha(gacha);
    const int cost = isFree ? 0 : draws * gacha.at("gacha_point").get<int>();
    require(profile.gachaPoints >= cost, "ガチャポイントが足りません。");

    const int gachaId = gacha.at("gacha_id");
    const std::vector<const Json*> drawn = drawPieces(call, gachaId, draws);
    for (const Json* piece : drawn) {
        const Json* reward = rewardOf(gacha, *piece);
        if (reward && reward->value("present_item_id", -1) != -1) checkPresent(call, reward->at("present_item_id"));
    }

    profile.gachaPoints -= cost;
    state.hasFreeDraw = state.hasFreeDraw && !isFree;
    Json answer = {{out::kItemList, Json::array()}, {out::kPanelList, Json::array()}};
    std::vector<std::pair<int, int>> counts;
    for (const Json* piece : drawn) {
        const int pieceId = piece->at("panel_id");
        ++state.pieces[gachaId][pieceId];
        const auto counted = std::ranges::find(counts, pieceId, &std::pair<int, int>::first);
        if (counted == counts.end()) {
            counts.emplace_back(pieceId, 1);
        } else {
            ++counted->second;
        }
        const Json* reward = rewardOf(gacha, *piece);
        if (!reward) continue;
        // The first gacha's reward is put on at once, so it skips the box.
        if (Json reported = grantGachaReward(call, *reward, isFirstGacha(gacha)); !reported.is_null())
            answer[out::kItemList].push_back(reported);
        if (reward->value("chara_id", -1) != -1) answer[out::kCharaId] = reward->at("chara_id");
    }
    for (const auto& [pieceId, count] : counts)
        answer[out::kPanelList].push_back({{out::kGachaPanelId, pieceId}, {out::kPanelCount, count}});
    if (isFirstGacha(gacha)) state.firstDraw = answer;
    return answer;
}

/// The gift of the first gacha, given once; later calls report the same amounts again.
Json giveFirstGift(Call& call) {
    Gacha& state = call.state<Gacha>();
    if (state.giftTo == 0) {
        Profile& profile = call.state<Profile>();
        state.giftFrom = profile.gachaPoints;
        profile.gachaPoints += kGiftPoints;
        state.giftTo = profile.gachaPoints;
    }
    return {{out::kItemId, kGiftItem}, {out::kFrom, state.giftFrom}, {out::kTo, state.giftTo}};
}

/// Sells copies of pieces for gold; one copy of each always stays.
Json sellPieces(Call& call) {
    if (call.text(param::kPanelSellType) != kSellChosen) throw GameError::badRequest();
    const Json& sold = call.list(param::kSellPanels);
    if (sold.empty()) throw GameError::badRequest();
    Gacha& state = call.state<Gacha>();
    std::vector<std::tuple<int&, int, int>> sales;  // held, sold, price
    for (const Json& sale : sold) {
        if (!sale.is_object() || !sale.contains("panel_id") || !sale.contains("panel_count"))
            throw GameError::badRequest();
        const int pieceId = call.numberInEntry(sale, param::kPanelId);
        const int count = call.numberInEntry(sale, param::kPanelCount);
        const Json* piece = call.masters.find(kPieceMaster, "panel_id", pieceId);
        require(piece, "ハートが見つかりません。");
        if (count < 1) throw GameError::badRequest();
        const auto gacha = state.pieces.find(piece->at("gacha_id").get<int>());
        const auto held = gacha == state.pieces.end() ? nullptr : &gacha->second;
        require(held && held->contains(pieceId) && held->at(pieceId) - count >= 1,
                "売れるのは2つ目からのハートだけです。");
        int& owned = held->at(pieceId);
        for (const auto& [other, ignored, price] : sales) require(&other != &owned, "同じハートが二度あります。");
        sales.emplace_back(owned, count, piece->at("point").get<int>());
    }
    Profile& profile = call.state<Profile>();
    for (auto& [held, count, price] : sales) {
        held -= count;
        profile.gold += count * price;
    }
    return Json::object();
}

}  // namespace

int gachaPieceChance(int pieceType) {
    switch (pieceType) {
        case 2: return 12;
        case 3: return 6;
        case 4: return 2;
        default: return 80;
    }
}

Json grantGachaReward(Call& call, const Json& reward, bool skipsBox) {
    const auto idOf = [&](const char* key) { return reward.value(key, -1); };
    if (const int present = idOf("present_item_id"); present != -1) {
        skipsBox ? grantPresent(call, present) : sendPresent(call, present);
        return {{out::kPresentItemId, present}};
    }
    if (const int letter = idOf("letter_id"); letter != -1) {
        giveLetter(call, letter);
        return {{out::kLetterId, letter}};
    }
    if (const int story = idOf("special_story_id"); story != -1) {
        call.state<Keepsakes>().specialStories.insert(story);
        return {{out::kSpecialStoryId, story}};
    }
    if (const int character = idOf("chara_id"); character != -1) call.state<Gacha>().met.insert(character);
    return nullptr;
}

void addGachaRules(Rules& rules) {
    rules.section<Gacha>();
    rules.onNewAccount([](Call& call, Preset preset) {
        Gacha& state = call.state<Gacha>();
        state.opened.insert(std::begin(kOpenAtStart), std::end(kOpenAtStart));
        // A few hearts of the partner's first gacha.
        if (preset == Preset::Regular) state.pieces[101] = {{10101, 2}, {10103, 1}};
    });
    rules.onNewDay([](Call& call) { call.state<Gacha>().hasFreeDraw = true; });
    rules.action("getGacha", listGachas);
    rules.action("setGacha", draw);
    // Its gift is the same whatever was drawn, and it is never refused, so the tutorial's draw may come before it.
    rules.action("gachaTutorial", giveFirstGift);
    rules.action("sellPiece", sellPieces);
    rules.after("avatar", [](Call& call, Json& answer) {
        Json& selectable = answer[out::kSelectableCharaList];
        for (const int character : call.state<Gacha>().met) {
            if (character != call.state<Profile>().partner) selectable.push_back({{out::kCharaId, character}});
        }
    });
}

}  // namespace server
