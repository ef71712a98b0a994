#pragma once

struct StoryTicket;
class LayerStoryV2;

/// Where the story screen leads once its ticket has been read through, is left or cannot go on: which screen follows
/// depends on the ticket, on the tutorial and on whether the story was opened over another screen.
class StoryWayOut {
public:
    /// `ticket` is the screen's own, and changes with it.
    StoryWayOut(LayerStoryV2* story, const StoryTicket& ticket) : story_(story), ticket_(ticket) {}

    /// My Page, unless the tutorial's next step is more of the story.
    void toMyPage() const;
    void toNewcomerTop() const;
    void followActionUrl() const;
    /// Back to where the ticket's story began: My Page, or the event's screen.
    void leave() const;
    /// For a ticket that cannot go on.
    void giveUp() const;
    /// Tells the player that the ticket cannot be read, and leads out of it.
    void giveUpUnreadable() const;
    /// Tells the server that the ticket has been read through, which says what follows.
    void report() const;
    /// To the route end at the partner's highest degree, after his present.
    void toRouteEnd() const;

private:
    LayerStoryV2* story_;
    const StoryTicket& ticket_;
};
