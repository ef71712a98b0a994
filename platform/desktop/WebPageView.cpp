/*
 * Loads a web page and shows it in a scrolling rectangle, with the heavy work on a worker thread.
 * The page's HTML is fetched first, then the files it names; when the last has arrived, layOut has
 * the worker plan the page, and show turns the plan into nodes on the main thread or goes round
 * again for files that the plan newly names. A counter of loads lets late callbacks notice that
 * another page has been asked for. Drags, glides and jumps to a fragment all move the page through
 * scrollTo, which keeps the offset in range.
 */
#include "platform/desktop/WebPageView.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "platform/Url.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

// A touch that strays further than this from its start is a drag, and follows no link when it
// ends.
constexpr float kTapSlop = 12;
constexpr float kScrollBarWidth = 6;
// As on a phone, the scroll bar shows only while the page moves, and fades soon after.
constexpr float kScrollBarStays = 0.8f, kScrollBarFades = 0.3f;
// Speed falls by a factor of e^-4 each second: a glide at 1000 points per second drops below the
// resting speed of 20 after about 0.98 s.
constexpr float kFrictionPerSecond = 4;
constexpr float kRestingSpeed = 20;
constexpr char kFailurePage[] = R"(<p style="margin-top: 4em; text-align: center">ページを読み込めませんでした</p>)";

std::string withoutFragment(const std::string& url) {
    return url.substr(0, url.find('#'));
}

/// Pages' pictures are decoded, and pages laid out, on a worker, one after another, so that a page costs the main
/// thread little more than making its nodes; it is the one thread that lays pages out.
BackgroundQueue& pageWorker() {
    static BackgroundQueue worker;
    return worker;
}

/// `done` runs on the main thread, with null for what is no picture.
void decodePicture(std::string bytes, float density, std::function<void(RefPtr<Texture>)> done) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    pageWorker().add([scheduler, bytes = std::move(bytes), density, done = std::move(done)]() mutable {
        Image image;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        RefPtr<Texture> picture =
            image.initWithImageData(data, bytes.size()) ? Texture::createOwned(std::move(image)) : nullptr;
        if (picture) picture->setDensity(density);
        // `done` goes with the picture, so that both are released on the main thread.
        scheduler->post([picture = std::move(picture), done = std::move(done)] { done(picture); });
    });
}

}  // namespace

WebPageView::WebPageView(const Rect& rect) {
    setPosition(rect.origin);
    setContentSize(rect.size);
}

bool WebPageView::init() {
    addChild(LayerColor::create(look::kCream, getContentSize().width, getContentSize().height));
    scrollBar_ = LayerColor::create(look::kGold, 0, 0);
    addChild(scrollBar_, 1);

    auto* listener = TouchListener::create(true);
    listener->onBegan = [this](const Touch& touch) {
        isTouched_ = containsWorldPoint(touch.getLocation());
        hasDragged_ = false;
        velocity_ = 0;
        return isTouched_;
    };
    listener->onMoved = [this](const Touch& touch) {
        // Once set, this holds until the next touch, so a drag that returns to its start does not
        // count as a tap.
        hasDragged_ |= touch.getLocation().distance(touch.getStartLocation()) > kTapSlop;
        // Several moves may come between two updates, so they are summed here and update turns the
        // sum into a speed.
        draggedThisFrame_ += touch.getDelta().y;
        sinceMoved_ = 0;
        scrollTo(offset_ + touch.getDelta().y);
    };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch&) { isTouched_ = false; };
    getEventDispatcher()->addListener(listener, this);
    scheduleUpdate();
    return true;
}

void WebPageView::load(const std::string& url) {
    url_ = url;
    // Callbacks of the load before now hold an old number and drop their results. That is why the
    // files and their count can start afresh here.
    ++loadCount_;
    resources_.clear();
    pendingResources_ = 0;
    // The server gets the address without its fragment; url_ keeps it for scrollToFragment.
    fetch(withoutFragment(url), [this, url](const HttpResponse* response) {
        const std::string* body = response ? &response->body : nullptr;
        const bool isShown = body && PageLayout::isWithinLimits(*body);
        if (body && !isShown) log("Web page: %s is too large or too deep to be shown", url::forLog(url).c_str());
        hasFailed_ = !isShown;
        // The failure page takes the place of the HTML and goes the same way through layOut and
        // show, which then reports the failure.
        html_ = isShown ? *body : kFailurePage;
        // The files that the page names are asked for at once, so that it is read and laid out once, when they have
        // come, rather than also now to find them.
        for (const auto& [link, isPicture] : PageLayout::linkedFiles(html_)) resource(link, isPicture);
        // Only for a page that waits for no files; otherwise the last call of arrive starts the
        // layout.
        if (pendingResources_ == 0) layOut();
    });
}

void WebPageView::fetch(const std::string& url, std::function<void(const HttpResponse*)> onBody) {
    httpGet(url, guarded(this, [this, load = loadCount_, onBody = std::move(onBody)](const HttpResponse& response) {
                if (load != loadCount_ || !isRunning()) return;
                if (!response.isSucceeded())
                    log("Web page: %s gave %ld", url::forLog(response.url).c_str(), response.status);
                onBody(response.isSucceeded() ? &response : nullptr);
            }));
}

void WebPageView::resource(const std::string& link, bool isPicture) {
    // The entry is made before the file comes and stays if it fails, so a link is asked for once
    // per load. Without that, a file that cannot be had would be wanted again after each layout.
    // The key is the link as the page writes it, which show uses to look pictures up.
    const auto [entry, isNew] = resources_.try_emplace(link);
    if (isNew && !link.empty()) {
        ++pendingResources_;
        fetch(url::resolve(url_, link), [this, link, isPicture](const HttpResponse* response) {
            if (!response || !isPicture) return arrive(link, response ? Resource{response->body} : Resource{});
            // A picture counts as pending until it is decoded, as the layout needs its size. The
            // load is compared again afterwards, since another may have begun meanwhile.
            decodePicture(response->body, response->pixelDensity,
                          guarded(this, [this, link, load = loadCount_](const RefPtr<Texture>& picture) {
                              if (load == loadCount_ && isRunning()) arrive(link, {.picture = picture});
                          }));
        });
    }
}

void WebPageView::arrive(const std::string& link, Resource resource) {
    resources_[link] = std::move(resource);
    if (--pendingResources_ == 0) layOut();
}

void WebPageView::layOut() {
    if (!hasFailed_) {
        std::vector<std::string_view> styleSheets;
        // Pictures leave their text empty, so they add nothing to the style sheets measured here.
        for (const auto& [link, resource] : resources_) styleSheets.push_back(resource.text);
        if (!PageLayout::isWithinLimits(html_, styleSheets)) {
            log("Web page: %s is too deep for its style sheets to be shown", url::forLog(url_).c_str());
            hasFailed_ = true;
            html_ = kFailurePage;
        }
    }
    PageFiles files;
    for (const auto& [link, resource] : resources_) {
        const Texture* picture = resource.picture;
        // The worker is given the size of a picture, not its texture; a file without a picture has
        // size zero.
        files[link] = {resource.text, picture ? picture->getContentSize() : Size()};
    }
    auto done = guarded(this, [this, load = loadCount_](const PagePlan& plan) {
        if (load == loadCount_ && isRunning()) show(plan);
    });
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The job has its own copies of the HTML and the sizes, so a new load may change the members
    // while it runs.
    pageWorker().add([scheduler, html = html_, viewport = getContentSize(), files = std::move(files),
                      pixelScale = Director::getInstance()->getPixelScale(),
                      done = std::function<void(const PagePlan&)>(std::move(done))]() mutable {
        auto plan = std::make_shared<PagePlan>(PagePlan::make(html, viewport, files));
        // A plan that still wants files is normally made again once they are here, so its glyphs
        // are not drawn yet.
        if (plan->wanted.empty()) plan->rasteriseGlyphs(pixelScale);
        // `done` goes with the plan, so that it is released on the main thread.
        scheduler->post([plan = std::move(plan), done = std::move(done)] { done(*plan); });
    });
}

void WebPageView::show(const PagePlan& plan) {
    // Laying out found more files; it is done again when they have all come.
    for (const auto& [link, isPicture] : plan.wanted) resource(link, isPicture);
    // The last of these files calls layOut again through arrive. Links already asked for add
    // nothing to the count, so a plan that names only those is shown.
    if (pendingResources_ > 0) return;
    if (plan.hidesAllText && !hasFailed_) {
        log("Web page: %s puts all of its text out of view", url::forLog(url_).c_str());
        // Set before laying out again, so that the failure page is not itself put through this
        // test and replaced without end.
        hasFailed_ = true;
        html_ = kFailurePage;
        return layOut();
    }

    removeChild(layout_.content);
    layout_ = PageLayout::build(plan, [this](const std::string& link) -> Texture* {
        const auto found = resources_.find(link);
        return found == resources_.end() ? nullptr : found->second.picture.get();
    });
    addChild(layout_.content);
    scrollToFragment();
    if (auto* listener = Host::listener()) hasFailed_ ? listener->didFailLoadWithError() : listener->didFinishLoad();
}

void WebPageView::onTouchEnded(const Touch& touch) {
    isTouched_ = false;
    // After a drag the velocity is kept, and update lets the page glide on; a tap clears what
    // little it gathered.
    if (hasDragged_) return;
    velocity_ = 0;
    const auto link = std::ranges::find_if(
        layout_.links, [&](const auto& candidate) { return candidate->containsWorldPoint(touch.getLocation()); });
    if (link != layout_.links.end()) follow(url::resolve(url_, (*link)->getTarget()));
}

void WebPageView::follow(const std::string& url) {
    // A link to a place in the page already shown only scrolls: from "page#a" to "page#b" nothing
    // is loaded. Without a fragment, a link to the same page loads it again.
    if (url.find('#') != std::string::npos && withoutFragment(url) == withoutFragment(url_)) {
        url_ = url;
        return scrollToFragment();
    }
    if (auto* listener = Host::listener()) listener->shouldStartLoadURL(url);
    // Other kinds of link are left to the listener, and the page stays.
    if (url::parse(url).isWeb()) load(url);
}

void WebPageView::update(float seconds) {
    if (isTouched_ && seconds > 0) {
        // Averaging with the last value smooths uneven frames: a steady 500 points per second
        // reads as 250, 375, then 437.5. A finger that rests before lifting lets the speed die
        // away, so the page does not shoot off.
        velocity_ = (velocity_ + draggedThisFrame_ / seconds) / 2;
    } else if (std::abs(velocity_) > kRestingSpeed) {
        sinceMoved_ = 0;
        scrollTo(offset_ + velocity_ * seconds);
        velocity_ *= std::exp(-kFrictionPerSecond * seconds);
    }
    draggedThisFrame_ = 0;
    sinceMoved_ = std::min(sinceMoved_ + seconds, kScrollBarStays + kScrollBarFades);
    // Full until 0.8 s after the last movement, then falling to nothing at 1.1 s; at 0.95 s it is
    // a half.
    const float shown = std::clamp((kScrollBarStays + kScrollBarFades - sinceMoved_) / kScrollBarFades, 0.0f, 1.0f);
    scrollBar_->setOpacity(static_cast<std::uint8_t>(std::lround(shown * 255)));
}

void WebPageView::scrollTo(float offset) {
    // Until the first page is shown there is nothing to move.
    if (!layout_.content) return;
    const auto [width, height] = getContentSize();
    offset_ = std::clamp(offset, 0.0f, std::max(0.0f, layout_.height - height));
    // The page hangs from its top edge, so a greater offset lifts it. Only the position is
    // rounded; offset_ keeps its fraction, or a slow glide would lose its small steps.
    layout_.content->setPositionY(height + std::round(offset_));

    scrollBar_->setVisible(layout_.height > height);
    if (!scrollBar_->isVisible()) return;
    const float shown = height / layout_.height;
    scrollBar_->setContentSize({kScrollBarWidth, height * shown});
    // For a page 1600 high in a view of 400, the bar is 100 high; at offset 600 its lower end is
    // at 400 - 1000 * 0.25 = 150, and at the greatest offset, 1200, at 0.
    scrollBar_->setPosition(width - kScrollBarWidth, height - (offset_ + height) * shown);
}

void WebPageView::scrollToFragment() {
    const auto mark = url_.find('#');
    const auto anchor = layout_.anchors.find(mark == std::string::npos ? "" : url::decode(url_.substr(mark + 1)));
    // A glide still under way would carry the page off the place it jumps to. A fragment that the
    // page does not have leads to the top.
    velocity_ = 0;
    scrollTo(anchor == layout_.anchors.end() ? 0 : anchor->second);
}

}  // namespace platform
