#include "server/features/story/Path.h"

#include <span>

namespace server {
namespace {

constexpr int kRouteBOffset = 10;

}  // namespace

Path::Path(Call& call) : call_(call), story_(call.state<Story>()), profile_(call.state<Profile>()) {
    for (const Json& entry : call.masters.list(kRouteMaster, "tutorial")) steps_.push_back(entry.get<Step>());
    const std::size_t routeStart = steps_.size();
    for (const Json& entry : call.masters.list(kRouteMaster, "route"))
        steps_.emplace_back(entry.get<Step>()).isInRoute = true;
    require(routeStart < steps_.size(), "ストーリーが見つかりません。");

    if (!story_.step.empty()) {
        place_ = placeOf(story_.step);
    } else if (profile_.isTutorialFinished) {
        place_ = routeStart;
    }
    if (step().isInRoute && profile_.partner == kNoPartner) place_ = placeOf("new-partner");
}

std::size_t Path::placeOf(const std::string& name) const {
    const auto found = std::ranges::find(steps_, name, &Step::name);
    require(found != steps_.end(), "ストーリーが見つかりません。");
    return found - steps_.begin();
}

void Path::advance() {
    std::size_t next = place_ + 1;
    while (!holds(steps_.at(next).when)) ++next;
    moveTo(next);
}

void Path::startLove(int partner) {
    profile_.partner = partner;
    profile_.loveA = profile_.loveB = profile_.elegance = 0;
    story_.isHisView = false;
    story_.lastCompleted.clear();
    // The tutorial has steps of its own after the choice.
    if (!profile_.isTutorialFinished) return;
    moveTo(placeOf("new-partner"));
    if (partner != kNoPartner) advance();
}

void Path::moveTo(std::size_t place) {
    place_ = place;
    story_.step = step().name;
    story_.selection = 0;
    if (!step().isInRoute) return;
    int& furthest = memory().chapters[route()];
    furthest = std::max(furthest, step().chapter);
}

bool Path::holds(const std::string& condition) const {
    if (condition.empty()) return true;
    if (condition == "never") return false;
    if (condition == "single") return profile_.partner == kNoPartner;
    const Story::Memory& past = memory();
    const bool areBothMax = past.endings.contains("a3") && past.endings.contains("b3");
    const std::map<std::string, bool> facts = {
        {"premium", story_.isPremium},           {"notPremium", !story_.isPremium},
        {"hisView", story_.isHisView},           {"herView", !story_.isHisView},
        {"clearedBefore", past.isViewpointOpen}, {"neverCleared", !past.isViewpointOpen},
        {"bothRoutesMax", areBothMax},           {"onlyRouteBMax", story_.route == "b" && !areBothMax},
    };
    return facts.at(condition);
}

int Path::idOf(int number) const {
    return (step().isInRoute ? profile_.partner * 100 : 0) + number;
}

int Path::missionId() const {
    return step().missionId != 0 ? step().missionId : idOf(static_cast<int>(step().mission));
}

int Path::chapterIdOf(const Step& step) const {
    return idOf(step.chapter) + (isForked(step) && story_.route == "b" ? kRouteBOffset : 0);
}

std::optional<int> Path::nextChapterId() const {
    for (const Step& later : std::span(steps_).subspan(place_)) {
        if (later.isInRoute != step().isInRoute || isForked(later) != isForked(step())) break;
        if (later.chapter > step().chapter) return chapterIdOf(later);
    }
    return std::nullopt;
}

Json Path::ticketPosition() const {
    std::size_t place = place_;
    while (place > 0 && steps_[place].ticket == 0) --place;
    const Step& read = steps_[place];
    int count = read.ticketsInChapter;
    for (const Step& other : steps_) {
        if (other.isInRoute == read.isInRoute && other.chapter == read.chapter && !other.isOver)
            count = std::max(count, other.ticket % 10);
    }
    return {{out::kChapterOrderNo, read.chapter},
            {out::kTicketOrderNo, read.ticket % 10},
            {out::kLastTicketOrderNo, count}};
}

const Json& Path::lead() const {
    const Json* lead = call_.masters.find(kRouteMaster, "id", profile_.partner, "leads");
    require(lead, "お相手が決まっていません。");
    return *lead;
}

}  // namespace server
