#pragma once

#include "engine/input/Touch.h"
#include "engine/net/HttpClient.h"
#include "platform/desktop/PageLayout.h"

namespace platform {

/// A web page in a rectangle: loads it with its styles and pictures, scrolls by dragging, follows web links, and
/// tells the game of every link.
class WebPageView final : public engine::Node {
public:
    explicit WebPageView(const engine::Rect& rect);
    bool init() override;

    void load(const std::string& url);

    void update(float seconds) override;
    std::optional<engine::Rect> getClipRect() const override { return engine::Rect({}, getContentSize()); }

private:
    struct Resource {
        std::string text;
        engine::RefPtr<engine::Texture> picture;
    };

    /// Asks for a file that the page names, once.
    void resource(const std::string& link, bool isPicture);
    /// `onBody` gets null on failure, and nothing at all once another page has been asked for.
    void fetch(const std::string& url, std::function<void(const engine::HttpResponse*)> onBody);
    /// A file has come, or failed to; once the last has, the page is laid out.
    void arrive(const std::string& link, Resource resource);
    /// On a worker, with the glyphs of its text, so that no frame carries the whole of it; the page shows once it is
    /// done.
    void layOut();
    void show(const PagePlan& plan);

    void onTouchEnded(const engine::Touch& touch);
    void follow(const std::string& url);
    void scrollTo(float offset);
    void scrollToFragment();

    std::string url_;
    std::string html_;
    std::map<std::string, Resource> resources_;
    int loadCount_ = 0;
    int pendingResources_ = 0;
    bool hasFailed_ = false;

    PageLayout layout_;
    engine::Node* scrollBar_ = nullptr;
    float offset_ = 0;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    float sinceMoved_ = 1e9f;
    bool isTouched_ = false;
    bool hasDragged_ = false;
};

}  // namespace platform
