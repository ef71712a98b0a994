#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace platform {

/// The style sheets and pictures of a page, by their addresses as the page writes them. Both answer with nothing while
/// a file is on its way.
class PageResources {
public:
    virtual ~PageResources() = default;
    virtual std::string getStyleSheet(const std::string& link) = 0;
    virtual engine::Texture* getPicture(const std::string& link) = 0;
    /// Whether a file is on its way, so that the page will be laid out again once it has come.
    virtual bool isWaiting() const { return false; }
};

/// A piece of a link on a page: one for each line that the link runs over.
class PageLink final : public engine::Node {
public:
    PageLink(std::string target, std::string text) : target_(std::move(target)), text_(std::move(text)) {}

    const std::string& getTarget() const { return target_; }
    void describe(engine::NodeDescription& description) const override {
        description.text = text_;
        description.takesTouches = true;
    }

private:
    std::string target_;
    std::string text_;
};

/// An HTML page as nodes, one CSS pixel to the design point. There are no scripts and no forms.
struct PageLayout {
    /// Its origin is the page's top left corner, so the page lies below y = 0.
    engine::RefPtr<engine::Node> content;
    float height = 0;
    std::vector<engine::RefPtr<PageLink>> links;
    /// How far down the element of each id lies.
    std::map<std::string, float> anchors;

    /// Empty when the page, once read, is still waiting for its files: only the layout with them is shown.
    static PageLayout build(const std::string& html, engine::Size viewport, PageResources& resources);
    /// The style sheets and pictures that the page's markup names plainly, each with whether it is a picture, so that
    /// they can be asked for before the page is read. Those that only its styles or a character reference name are
    /// found as it is laid out.
    static std::vector<std::pair<std::string, bool>> linkedFiles(std::string_view html);
    /// Whether a page, with the style sheets that it links, is small and shallow enough to be laid out. Real pages are
    /// far inside the limits; a hostile one beyond them would exhaust the stack, the memory or the time of the layout.
    static bool isWithinLimits(std::string_view html, std::string_view styleSheets = {});
};

}  // namespace platform
