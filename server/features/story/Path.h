#pragma once

#include "server/features/Profile.h"
#include "server/features/story/Step.h"
#include "server/features/story/Story.h"

namespace server {

inline constexpr char kRouteMaster[] = "route/json/route.json";

/// The player's way through the steps of the tutorial and of the partner's route.
class Path {
public:
    static constexpr int kSharedChapters = 3;

    explicit Path(Call& call);

    const Step& step() const { return steps_[place_]; }
    /// How many steps lie before this one.
    int place() const { return static_cast<int>(place_); }
    bool hasPassed(const std::string& name) const { return place_ > placeOf(name); }
    /// Moves to the next step whose condition holds.
    void advance();
    /// Forgets the love in progress and starts the one with `partner`, which may be nobody.
    void startLove(int partner);

    /// The id of what the current step names by `number`.
    int idOf(int number) const;
    int chapterId() const { return chapterIdOf(step()); }
    int ticketId() const { return chapterId() * 100 + step().ticket; }
    int missionId() const;
    /// The chapter after this one, if it is already certain.
    std::optional<int> nextChapterId() const;
    /// "0" in the shared chapters.
    std::string route() const { return isForked(step()) ? story_.route : "0"; }
    /// "Chapter 2, ticket 1 of 3", for the ticket at or before the current step.
    Json ticketPosition() const;

    /// The partner's entry in the master.
    const Json& lead() const;
    Story::Memory& memory() const { return story_.memories[std::to_string(profile_.partner)]; }

private:
    static bool isForked(const Step& step) { return step.isInRoute && step.chapter > kSharedChapters; }

    std::size_t placeOf(const std::string& name) const;
    int chapterIdOf(const Step& step) const;
    bool holds(const std::string& condition) const;
    void moveTo(std::size_t place);

    Call& call_;
    Story& story_;
    Profile& profile_;
    std::vector<Step> steps_;
    std::size_t place_ = 0;
};

}  // namespace server
