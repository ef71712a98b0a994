/*
 * Lays a delegate's thumbnails out as a grid on pages and keeps only the pages near the current
 * one filled. `refreshPageView` makes a content node per page, renders the near ones and hands
 * them all to the pager. When a turn ends the delegate is told, and its call to `loadAndRelease`
 * empties far pages and refills near ones. The state that ties this together is `contents_`: a
 * node with `kContentTag` and no children is a page waiting to be filled. The current page first
 * loads its pictures one after another behind a loading notice, while its neighbours are rendered
 * after a short delay.
 */
#include "BaseClasses/ThumbnailPageView.h"

#include <algorithm>
#include <cmath>

#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/KRTPageView.h"
#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace act = engine::act;
using engine::Node;

namespace {

constexpr int kDefaultItemsPerRow = 5;
constexpr int kPageDotsHeight = 20;
constexpr int kPageMargin = 24;
constexpr float kNeighbourDelay = 0.1f;
constexpr int kNoticeFontSize = 40;

constexpr int kLoadingZOrder = 1000;
constexpr char kLoadingSheet[] = "shop/fittingRoom/dragon_animation.png";
constexpr int kLoadingFrames = 6;
constexpr int kLoadingFramesPerRow = 4;
constexpr int kLoadingFrameSize = 132;
constexpr float kLoadingFrameSeconds = 0.1f;

engine::Label* makeNotice(const std::string& text, FontUtils::FontType font, const Node* page) {
    auto* label = engine::Label::createWithTTF(FontUtils::getConfig(kNoticeFontSize, font), text);
    if (label) label->setPosition(page->getContentSize().center());
    return label;
}

/// The textures that the thumbnails of `contents` show.

std::unordered_set<engine::Texture*> picturesOn(const engine::Node::Children& contents) {
    std::unordered_set<engine::Texture*> pictures;
    for (const Node* content : contents) {
        for (const Node* thumbnail : content->getChildren()) {
            // Counts only thumbnails that are sprites themselves, the same test that
            // `releasePageResource` makes before it drops a texture.
            if (auto* sprite = dynamic_cast<const engine::Sprite*>(thumbnail)) pictures.insert(sprite->getTexture());
        }
    }
    return pictures;
}

}  // namespace

void ThumbnailPageViewDelegate::releasePageResource(Node* page,
                                                    const std::unordered_set<engine::Texture*>& shownElsewhere) {
    Node* content = page->getChildByTag(ThumbnailPageView::kContentTag);
    // The page of an empty list has no node with `kContentTag`, so it is left as it is.
    if (!content) return;
    for (Node* thumbnail : content->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(thumbnail);
        if (sprite && !shownElsewhere.contains(sprite->getTexture())) {
            engine::TextureCache::getInstance()->removeTexture(sprite->getTexture());
        }
    }
    // Comes last, because the loop above reads the textures from the sprites that this removes.
    content->removeAllChildren();
}

Node* ThumbnailPageViewDelegate::getNodeOfZeroResult(Node* page) {
    auto* label = makeNotice("アイテムが見つかりませんでした", FontUtils::FontType::Bold, page);
    if (label) label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    return label;
}

ThumbnailPageView* ThumbnailPageView::create(const VariantMap& layout, ThumbnailPageViewDelegate* delegate) {
    return engine::makeWith<ThumbnailPageView>(&ThumbnailPageView::init, layout, delegate);
}

bool ThumbnailPageView::init(const VariantMap& layout, ThumbnailPageViewDelegate* delegate) {
    if (!Layer::init()) return false;
    delegate_ = delegate;
    initUI(layout);
    adjustPageView(layout);
    return true;
}

void ThumbnailPageView::initUI(const VariantMap& layout) {
    setContentSize({Display::kDesignSize.width, getInt(layout, "height")});
    const std::string image = getString(layout, "bg_img");
    if (auto* background = image.empty() ? nullptr : engine::NinePatch::create(image)) {
        background->setContentSize(getContentSize());
        background->setAnchorPoint(anchor::kBottomLeft);
        addChild(background);
    }
}

void ThumbnailPageView::adjustPageView(const VariantMap& layout) {
    const int pageWidth = getInt(layout, "pageView_width");
    const int pageHeight = getInt(layout, "pageView_height") - kPageDotsHeight;
    pageSize_ = {pageWidth, pageHeight};
    pageViewPosition_ = {getInt(layout, "position_x"), getInt(layout, "position_y")};

    // Reads `rows_` at each call, so it gives a new result once a row has been dropped. With a
    // page height of 600, thumbnails 200 high and 3 rows, it is 600 - 600 - 48 = -48; with 2 rows
    // it is 152, and the gap becomes 152 / 3 rounded up, 51.
    const auto freeHeight = [&] { return pageHeight - rows_ * getInt(layout, "thumbnail_height") - 2 * kPageMargin; };
    // At least one row and one column, because `refreshPageView` divides by their product.
    rows_ = std::max(1, getInt(layout, "max_rows"));
    if (freeHeight() < 0 && rows_ > 1) --rows_;
    rowGap_ = static_cast<int>(std::ceil(static_cast<float>(freeHeight()) / (rows_ + 1)));

    itemsPerRow_ = std::max(1, getInt(layout, "items_per_row", kDefaultItemsPerRow));
    // Whole-number division over one gap more than there are columns, as both edges get one: a
    // width of 640 with 5 thumbnails of 110 leaves 90, so each of the 6 gaps is 15.
    columnGap_ = (pageWidth - itemsPerRow_ * getInt(layout, "thumbnail_width")) / (itemsPerRow_ + 1);
}

int ThumbnailPageView::currentPage() const {
    return pageView_ ? std::max(0, pageView_->getPageView()->getCurrentPageIndex()) : 0;
}

Node* ThumbnailPageView::makeContent() const {
    Node* content = Node::create();
    content->setContentSize(pageSize_);
    content->setAnchorPoint(anchor::kMiddle);
    return content;
}

void ThumbnailPageView::refreshPageView() {
    if (!delegate_) return;
    // Rounds up: with 10 items to a page, 20 items make 29 / 10 = 2 pages, 21 make 3, and none
    // make 0.
    const int pageCount = (delegate_->getThumbnailCount() + itemsPerPage() - 1) / itemsPerPage();
    // Read before the pager is emptied, which would lose the place. A page that no longer exists
    // becomes the last one: page 4 of a list that now has 3 pages becomes 2. An empty list gives
    // -1, raised to 0.
    const int current = std::max(0, std::min(currentPage(), pageCount - 1));

    contents_.clear();
    if (pageCount <= 0) {
        // Gets no `kContentTag`, so `wantsFilling` never takes this page for one that waits for
        // thumbnails.
        Node* content = contents_.emplace_back(makeContent());
        content->addChild(delegate_->getNodeOfZeroResult(content));
        delegate_->callbackIfZeroResult();
    } else {
        delegate_->callbackIfResultExists();
    }
    for (int page = 0; page < pageCount; ++page) {
        Node* content = contents_.emplace_back(makeContent());
        content->setTag(kContentTag);
        // Pages further away stay empty but tagged, which is how `loadAndRelease` later finds
        // them.
        if (std::abs(page - current) <= 1) {
            renderPage(page, content);
        } else {
            LOG("pageIndex = %d, リソースがロードされない", page);
        }
    }

    if (!pageView_) return initAvatarThumbnails();
    KRTPageView* pager = pageView_->getPageView();
    // The new pages mostly show what the old ones did, with other marks: their pictures stay cached, so that the next
    // refresh, or another list of the same items, does not compose them again.
    const auto shownAgain = picturesOn(contents_);
    int number = 0;
    // The old content nodes are reached through the pager, as `contents_` already holds the new
    // ones. They have to be released before the pager lets go of its pages.
    for (Node* page : pager->getPages()) {
        LOG("release page NO.%d", number++);
        delegate_->releasePageResource(page, shownAgain);
    }
    pager->removeAllPages();
    pageView_->setPageViewArray(contents_);
    // Emptying the pager sent it to the first page. The scroll, of no length, brings the dots and arrows along.
    pager->setCurrentPageIndex(current);
    pager->scrollToPage(current);
}

void ThumbnailPageView::initAvatarThumbnails() {
    pageView_ = CustomPageView::create(pageSize_, pageSize_, contents_, 0);
    pageView_->setWillRotate(false);
    pageView_->setPosition(pageViewPosition_);
    // Serves both callbacks, so the delegate also hears of a turn that ended where it began. The
    // delegate is held weakly and may be gone by then.
    const auto report = [this](long page) {
        if (delegate_) delegate_->pageChanged(page);
    };
    pageView_->setDidChangePageCallback(report);
    pageView_->setPageUnchangedCallback(report);
    addChild(pageView_);
}

void ThumbnailPageView::renderPage(int page, Node* content) {
    LOG("ページ NO. %d をロードする", page);
    const int first = itemsPerPage() * page;
    // The last page may be short: item 20 of 21 stands alone on page 2 when a page holds 10. If
    // the list has shrunk below `first`, the count is negative and nothing is drawn.
    const int count = std::min(itemsPerPage(), delegate_->getThumbnailCount() - first);
    for (int i = 0; i < count; ++i) {
        Node* thumbnail = delegate_->getThumbnailAtIndex(first + i);
        // The place follows from `i`, so a missing thumbnail leaves a hole and the others do not
        // move up.
        if (!thumbnail) continue;
        const Size size = thumbnail->getBoundingBox().size;
        const int column = i % itemsPerRow_;
        // Since y grows upwards, the first row has the most rows below it. With 2 rows of 5, item
        // 7 gets column 2 and 0 rows below; at a width of 110 and gaps of 15 and 51 it stands at x
        // = 2 * 125 + 15 = 265 and y = 51 + 24 = 75.
        const int rowsBelow = rows_ - 1 - i / itemsPerRow_;
        thumbnail->setAnchorPoint(anchor::kBottomLeft);
        thumbnail->setPosition(std::trunc(column * (size.width + columnGap_) + columnGap_),
                               std::trunc(rowsBelow * (size.height + rowGap_) + rowGap_ + kPageMargin));
        content->addChild(thumbnail);
    }
}

bool ThumbnailPageView::wantsFilling(int page) const {
    if (!delegate_ || page >= std::ssize(contents_) || std::abs(page - currentPage()) > 1) return false;
    return contents_[page]->getTag() == kContentTag && contents_[page]->getChildrenCount() == 0;
}

void ThumbnailPageView::loadAndRelease() {
    if (!pageView_ || !delegate_) return;
    const int current = currentPage();
    int page = 0;
    for (Node* container : pageView_->getPageView()->getPages()) {
        if (std::abs(page - current) > 1) {
            delegate_->releasePageResource(container);
        } else if (wantsFilling(page) && page == current) {
            loadInBackground(page);
        } else if (wantsFilling(page)) {
            runAction(act::after(kNeighbourDelay, [this, page] {
                // Asked again after the delay: the user may have turned on, a refresh may have
                // replaced the contents, or the page may have been filled meanwhile.
                if (wantsFilling(page)) renderPage(page, contents_[page]);
            }));
        }
        ++page;
    }
}

void ThumbnailPageView::loadInBackground(int page) {
    Node* content = contents_[page];
    Node* label = makeNotice("Loading", FontUtils::FontType::Regular, content);
    // The label is the token by which `textureLoadFinished` knows the run, so without one the page
    // is rendered at once.
    if (!label) return renderPage(page, content);
    // From here on the content has a child, so `wantsFilling` is false and another
    // `loadAndRelease` does not start a second run for the page.
    content->addChild(label, kLoadingZOrder, kLoadingLabelTag);

    Node* animation = getLoadingAnimationNode();
    animation->setAnchorPoint(label->getAnchorPoint());
    animation->setPosition(label->getPosition() - Vec2(0, 10));
    content->addChild(animation, kLoadingZOrder);
    loadTexture(itemsPerPage() * page, page, label);
}

void ThumbnailPageView::loadTexture(int index, int page, Node* loadingLabel) {
    const BaseItemModel* item = delegate_->getThumbnailModel(index);
    // An index without a model counts as loaded, so the run goes on to the next one.
    if (!item) return textureLoadFinished(index, page, loadingLabel);
    const std::string path = item->getThumbnailImagePath();
    LOG("asyncLoading %s ", path.c_str());
    engine::TextureCache::getInstance()->addImageAsync(
        path, engine::guarded(this, [this, index, page, label = WeakPtr<Node>(loadingLabel)](engine::Texture*) {
            textureLoadFinished(index, page, label);
        }));
}

void ThumbnailPageView::textureLoadFinished(int index, int page, Node* loadingLabel) {
    // The label stands for this run of loads: it is gone once the page has been released or replaced.
    Node* content = loadingLabel ? loadingLabel->getParent() : nullptr;
    if (!delegate_ || page >= std::ssize(contents_) || content != contents_[page]) return;

    const int next = index + 1;
    // Stops at the end of the list or of the page, whichever comes first: with 10 to a page, page
    // 1 covers 10 to 19, and after 19 the page is rendered.
    if (next < delegate_->getThumbnailCount() && next < itemsPerPage() * (page + 1)) {
        return loadTexture(next, page, loadingLabel);
    }
    // Takes the label and the animation away before the thumbnails go into the same node.
    content->removeAllChildren();
    renderPage(page, content);
}

Node* ThumbnailPageView::getLoadingAnimationNode() {
    std::vector<Rect> frames;
    for (int i = 0; i < kLoadingFrames; ++i) {
        // Frames run along the sheet row by row: frame 5 is column 1 of row 1, so its corner is at
        // (132, 132).
        frames.emplace_back(i % kLoadingFramesPerRow * kLoadingFrameSize, i / kLoadingFramesPerRow * kLoadingFrameSize,
                            kLoadingFrameSize, kLoadingFrameSize);
    }
    auto* sprite = engine::Sprite::create();
    sprite->initWithTexture(engine::TextureCache::getInstance()->addImage(kLoadingSheet), frames.front());
    sprite->setTag(kLoadingAnimationTag);
    sprite->runAction(act::repeatForever(act::animateRects(kLoadingSheet, frames, kLoadingFrameSeconds)));
    return sprite;
}
