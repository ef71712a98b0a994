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

    std::vector<Entry> entries_;
    std::function<void()> didUnfold_;
    /// The top of the button.
    float top_ = 0;
    Node* strip_ = nullptr;
};
