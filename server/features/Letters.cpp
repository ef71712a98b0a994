/*
 * Records which letters were opened and which presents were taken, for letters that `Keepsakes`
 * holds. Both actions first pass through `ownedLetter`, so no id is recorded for a letter the
 * player does not have. The "letter" answer gets its two flags from this state in a later step.
 */
#include "server/features/Letters.h"

#include "server/features/Keepsakes.h"
#include "server/features/PresentBox.h"

namespace server {
namespace {

constexpr char kMaster[] = "letter/json/letter.json";

/// The letter that the request names, which the player must have.
int ownedLetter(Call& call) {
    const int letterId = call.number(param::kUserLetterId);
    const auto& letters = call.state<Keepsakes>().letters;
    require(std::ranges::count(letters, letterId, &std::pair<int, Time>::first) > 0, "手紙が見つかりません。");
    return letterId;
}

Json readLetter(Call& call) {
    // Inserting into a set makes a repeated reading harmless.
    call.state<Letters>().opened.insert(ownedLetter(call));
    return Json::object();
}

/// Sends the letter's present to the box, once.
Json takeLetterPresent(Call& call) {
    const int letterId = ownedLetter(call);
    const Json* letter = call.masters.find(kMaster, "id", letterId);
    // The order matters: the null test guards the lookups after it, and the test for "present_id"
    // guards the `at` below.
    require(letter && letter->value("present_flg", 0) == 1 && letter->contains("present_id"),
            "この手紙に贈り物はありません。");
    Letters& letters = call.state<Letters>();
    require(!letters.presentsTaken.contains(letterId), "贈り物はもう受け取りました。");
    const int presentId = letter->at("present_id");
    checkPresent(call, presentId);
    const Json* present = call.masters.find("present/json/present.json", "id", presentId);

    sendPresent(call, presentId);
    // Marked only once `sendPresent` has returned, so a present that could not be sent does not
    // count as taken.
    letters.presentsTaken.insert(letterId);
    const Json received = {{out::kPresentId, presentId},
                           {out::kItemMstId, present->at("item_id")},
                           {out::kItemCount, present->at("item_count")}};
    return {{out::kPresentList, Json::array({received})}};
}

}  // namespace

void addLetterRules(Rules& rules) {
    rules.section<Letters>();
    rules.action("readLetter", readLetter);
    rules.action("letterPresent", takeLetterPresent);
    // Completes the finished list in place, finding each letter by the `kUserLetterId` that
    // `listLetters` wrote.
    rules.after("letter", [](Call& call, Json& answer) {
        const Letters& letters = call.state<Letters>();
        for (Json& entry : answer[out::kLetterList]) {
            const int letterId = entry.at(out::kUserLetterId);
            entry[out::kReadFlg] = letters.opened.contains(letterId) ? 1 : 0;
            entry[out::kGetPresentFlg] = letters.presentsTaken.contains(letterId) ? 1 : 0;
        }
    });
}

}  // namespace server
