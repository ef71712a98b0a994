#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// The button at the left end of a closet's bar, and the strip of two or three buttons that it unfolds.
class ClosetSubmenu final : public engine::Node {
public:
    struct Entry {
        int tag;
        std::string label;
        std::function<void()> action;
    };

    static ClosetSubmenu* create(std::vector<Entry> entries, std::function<void()> didUnfold) {
        return engine::make<ClosetSubmenu>(std::move(entries), std::move(didUnfold));
    }
    ClosetSubmenu(std::vector<Entry> entries, std::function<void()> didUnfold)
        : entries_(std::move(entries)), didUnfold_(std::move(didUnfold)) {}
    bool init() override;

    /// Opens or closes.
    void showSubmenu();
    void foldSubmenus(std::function<void()> done = {});
    /// True while it opens or closes.
    bool ignoresTaps() const;

private:
    void unfoldSubmenus();
    /// Where the strip's buttons come from and go back to.
    Vec2 buttonStart() const;

    std::vector<Entry> entries_;
    std::function<void()> didUnfold_;
    /// From its bottom left up to the top of its button, the frame of its places.
    Rect reach_;
    Node* strip_ = nullptr;
};
