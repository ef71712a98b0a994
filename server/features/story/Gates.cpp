#include "server/features/story/Gates.h"

#include "server/features/PresentBox.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

int setting(Call& call, const Path& path, const std::string& master, const std::string& key) {
    const Json* entry = call.masters.find("mission/json/mission_" + master + "_mst.json", "id", path.missionId());
    require(entry, "ミッションが見つかりません。");
    return entry->at(key);
}

bool chosenFlag(const Call& call, const protocol::Key& key) {
    return call.number(key) == 1;
}

void passTurningPoint(Call& call, const Path& path) {
    const Profile& profile = call.state<Profile>();
    const bool isB = chosenFlag(call, param::kSelectRoute);
    const std::string route = isB ? "b" : "a";
    require((isB ? profile.loveB : profile.loveA) >= setting(call, path, "route", "route_" + route + "_parameter"),
            "クイーン度が足りません。");
    call.state<Story>().route = route;
}

void passAvatarTrial(Call& call, const Path& path) {
    const bool isPremium = chosenFlag(call, param::kSelectAvatar);
    const int item = setting(call, path, "avatar", isPremium ? "premium_item_id" : "normal_item_id");
    const Wardrobe& wardrobe = call.state<Wardrobe>();
    require(wardrobe.room.contains(item) || wardrobe.garden.contains(item), "指定のアバターを着ていません。");
    call.state<Story>().isPremium = isPremium;
}

}  // namespace

bool meetsRequirement(Call& call, const Path& path) {
    const Profile& profile = call.state<Profile>();
    const int love = profile.loveA + profile.loveB;
    switch (path.step().mission) {
        case Mission::Elegance: return profile.elegance >= setting(call, path, "parameter", "parameter");
        case Mission::Letter: return love >= setting(call, path, "letterannouncement", "required_favorable");
        case Mission::NormalEnd: return love >= setting(call, path, "normal_end", "required_favorable");
        case Mission::SecretEnd: return love >= setting(call, path, "secret_end", "required_max_favorable");
        default: return true;
    }
}

Json passGate(Call& call, Path& path) {
    // The letter may be done without.
    require(path.step().mission == Mission::Letter || meetsRequirement(call, path), "条件を満たしていません。");
    switch (path.step().mission) {
        case Mission::TurningPoint: passTurningPoint(call, path); break;
        case Mission::AvatarTrial: passAvatarTrial(call, path); break;
        case Mission::Viewpoint: call.state<Story>().isHisView = chosenFlag(call, param::kSelectAnotherStory); break;
        case Mission::FirstClear: path.memory().isViewpointOpen = true; break;
        case Mission::ChoosePartner:
            require(call.state<Profile>().partner != kNoPartner, "お相手が決まっていません。");
            call.state<Profile>().isTutorialFinished = true;
            break;
        case Mission::Elegance:
            sendPresent(call, setting(call, path, "parameter", "present_item_mst_id"));
            return {{out::kCharaMessage, path.lead().at("praise")}};
        default: break;
    }
    return Json::object();
}

}  // namespace server
