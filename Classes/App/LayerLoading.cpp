/*
 * Builds one of three waiting overlays around a container at the screen's middle, and runs the
 * progress display that two of them share. The normal and the character kind call makeHeart and
 * then addPercentage, which leave the cover and the label that showProgress, setProgress and
 * hideProgress work on. The page belongs to the character kind alone, so the web view methods do
 * nothing in the others.
 */
#include "App/LayerLoading.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Web/BaseWebView.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"
#include "layouts/shell/shell.h"

namespace act = engine::act;
using engine::Node;

namespace {

using Simple = layout::loading::Simple;
using Normal = layout::loading::Normal;
using Character = layout::loading::Character;

// One number is one step of the animation, so a repeated one holds its picture for longer. There
// must be at least one, since addFlipBook starts from the first.
struct FlipBook {
    const char* pattern;
    std::initializer_list<int> numbers;

    std::vector<std::string> files() const {
        std::vector<std::string> files;
        for (const int number : numbers) files.push_back(engine::format(pattern, number));
        return files;
    }
};

constexpr FlipBook kSimpleHeart{"common/loading/simple/common_loading_simple_%d.png",
                                {4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 2, 2, 3, 3}};
constexpr FlipBook kCaption{"common/loading/normal/common_loading_normal_label_%d.png",
                            {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}};

/// How far the cover slides up to uncover the whole heart.
float coverTravel() {
    static const float travel = spotRect(Normal::kPath, Normal::kUncovered, {}).minY();
    return travel;
}

BaseSprite* addSprite(Node* parent, const std::string& image, Vec2 position = {}) {
    auto* sprite = BaseSprite::create(image, true);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

/// A sprite that runs through the numbered pictures for ever.
BaseSprite* addFlipBook(Node* parent, const FlipBook& book, Vec2 position) {
    std::vector<std::string> files = book.files();
    BaseSprite* sprite = addSprite(parent, files.front(), position);
    sprite->runAction(act::repeatForever(act::animate(std::move(files), 0.1f, true)));
    return sprite;
}

BaseSprite* addCaption(Node* parent) {
    return addFlipBook(parent, kCaption, {});
}

}  // namespace

void LayerLoading::keepPictures() {
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(Simple::kPath);
    std::ranges::copy(UIGenerator::picturesNamedIn(Normal::kPath), back_inserter(pictures));
    // The flip books' names are built from patterns, so they are added beside those that the
    // templates give. Repeats stay in: the simple heart adds 17 paths for 4 pictures.
    for (const FlipBook* book : {&kSimpleHeart, &kCaption}) std::ranges::copy(book->files(), back_inserter(pictures));
    BaseSprite::keepDecoded(pictures);
}

void LayerLoading::letGoOfBackdrop() {
    engine::TextureCache::getInstance()->removeTextureForKey(partPicture(Normal::kPath, Normal::kBackground));
}

LayerLoading::~LayerLoading() {
    // The page is a window of the device and no child of the container, so it has to be told to
    // go.
    hideWebView(true);
}

bool LayerLoading::init() {
    if (!BaseLayer::init()) return false;
    addListeners();
    container_ = Node::create();
    container_->setPosition(size_.center());
    addChild(container_);
    switch (type_) {
        case LoadingType::Simple: showLoadingSimple(); break;
        case LoadingType::Normal: showLoadingNormal(); break;
        case LoadingType::Character: showLoadingCharacter(); break;
    }
    return true;
}

void LayerLoading::addListeners() {
    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [](const engine::Touch&) { return true; };
    getEventDispatcher()->addListener(listener, this);
}

// A screen of 640 by 960 runs from (-320, -480) to (320, 480) here.
Rect LayerLoading::screenFrame() const {
    return {{-size_.width / 2, -size_.height / 2}, size_};
}

// Sets neither the percentage nor the cover, so progress calls leave this kind as it is.
void LayerLoading::showLoadingSimple() {
    if (auto* veil = engine::NinePatch::create(partPicture(Simple::kPath, Simple::kVeil))) {
        veil->setOpacity(128);
        container_->addChild(veil);
        arrange(Simple::kPath, {{Simple::kVeil, veil}}, screenFrame());
    }
    addFlipBook(container_, kSimpleHeart, {});
    setOpacity(0);
}

void LayerLoading::showLoadingNormal() {
    // The heart goes in before the background, which then draws over it and lets it show only
    // where its picture is see-through. The other way round, the sliding cover would lie over the
    // background.
    Node* heart = makeHeart();
    container_->addChild(heart);
    addSprite(container_, partPicture(Normal::kPath, Normal::kBackground));
    addPercentage(container_, 40);
    notice_ = makeNotice();
    container_->addChild(notice_);
    arrange(Normal::kPath,
            {{Normal::kHeart, heart}, {Normal::kPercentage, percentage_}, {Normal::kCaption, addCaption(container_)}},
            screenFrame());
}

void LayerLoading::showLoadingCharacter() {
    // On a short screen the background overhangs, and everything else keeps to its edges.
    const float backgroundHeight = addSprite(container_, BaseLayerMain::kCommonBackground)->getContentSize().height;
    // Half of what the background has over the screen's height, in whole points: 1136 on a screen
    // of 960 gives 88 at the top and at the bottom. On a taller screen it is 0, and the rectangle
    // is the screen's own.
    const int overhang = std::max(0, static_cast<int>(backgroundHeight - size_.height) / 2);
    const Rect background{{-size_.width / 2, -size_.height / 2 - overhang}, {size_.width, size_.height + 2 * overhang}};
    Node* header = addSprite(container_, partPicture(Character::kPath, Character::kHeader));
    Node* footer = addSprite(container_, partPicture(Character::kPath, Character::kFooter));

    // The background is already drawn beneath, so a mask cuts the heart and its sliding cover to
    // shape here.
    auto* clip =
        engine::ClippingNode::create(BaseSprite::create(partPicture(Character::kPath, Character::kMask), true));
    clip->setAlphaThreshold(0.001f);
    clip->addChild(makeHeart());
    container_->addChild(clip);
    Node* frame = addSprite(container_, partPicture(Character::kPath, Character::kHeart));
    BaseSprite* caption = addCaption(container_);
    arrange(Character::kPath,
            {{Character::kHeader, header},
             {Character::kFooter, footer},
             {Character::kHeart, clip},
             {Character::kHeart, frame},
             {Character::kCaption, caption}},
            background);
    // The percentage hangs on the frame and not on the container, so it is placed by a call of its
    // own, without the background's rectangle.
    addPercentage(frame, 34);
    arrange(Character::kPath, {{Character::kPercentage, percentage_}});

    // The page is a window of the device over the game, placed in the screen's own points.
    const Rect page =
        spotRect(Character::kPath, Character::kPage, {{0, footer->getContentSize().height - overhang}, size_});
    webView_ = BaseWebView::create(ServerAddresses::appDownloadPage(), page, this);
    webView_->show(true);
}

Node* LayerLoading::makeHeart() {
    Node* heart = Node::create();
    addSprite(heart, partPicture(Normal::kPath, Normal::kHeart));
    // The cover starts out of the way, so the heart looks full until showProgress brings the cover
    // down.
    progressCover_ = addSprite(heart, partPicture(Normal::kPath, Normal::kUncovered), {0, coverTravel()});
    return heart;
}

Node* LayerLoading::makeNotice() {
    auto* panel = engine::NinePatch::create(partPicture(Normal::kPath, Normal::kNotice));
    if (!panel) return nullptr;
    arrange(Normal::kPath, {{Normal::kNotice, panel}}, screenFrame());
    panel->setVisible(false);
    auto* text = engine::Label::createWithTTF(
        FontUtils::getConfig(24, FontUtils::FontType::Bold),
        "ゲームデータを取得しています。\nWi-Fi環境、または通信環境の良い場所でこのままお待ちください。"
        "通信状況により時間が掛かることがあります。\nデータ取得中に画面ロックがかかると、データ取得が中断する場合があり"
        "ます。");
    if (!text) return panel;
    text->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::LightBrown));
    panel->addChild(text);
    arrange(Normal::kPath, {{Normal::kNoticeText, text}});
    return panel;
}

void LayerLoading::addPercentage(Node* parent, int fontSize) {
    percentage_ = engine::Label::createWithTTF(FontUtils::getConfig(fontSize, FontUtils::FontType::Bold), "");
    if (!percentage_) return;
    percentage_->enableOutline({220, 0, 71, 255}, 1);
    percentage_->setVisible(false);
    parent->addChild(percentage_);
}

void LayerLoading::showProgress(bool withNotice) {
    if (!percentage_) return;
    percentage_->setVisible(true);
    // Also brings back the cover that an earlier run hid on reaching 100%.
    setProgress(0, 1);
    if (withNotice && notice_) notice_->setVisible(true);
}

void LayerLoading::hideProgress() {
    if (!percentage_) return;
    percentage_->setVisible(false);
    // Needs no check of its own: both kinds that make a percentage make the heart, and so the
    // cover, first.
    progressCover_->setPositionY(coverTravel());
    if (notice_) notice_->setVisible(false);
}

void LayerLoading::setProgress(double done, double total) {
    if (!percentage_) return;
    // 50 of 200 gives 0.25, which shows 25% and lifts the cover by a quarter of its travel. A
    // total of 0 counts as nothing done, and more than the total as all of it. The percentage is
    // cut and not rounded, so 999 of 1000 still shows 99%.
    const double ratio = total > 0 ? std::min(done / total, 1.0) : 0;
    percentage_->setString(engine::format("%d%%", static_cast<int>(ratio * 100)));
    progressCover_->setPositionY(static_cast<float>(ratio * coverTravel()));
    progressCover_->setVisible(ratio < 1);
}

void LayerLoading::hideWebView(bool animated) {
    if (webView_) webView_->hide(animated);
}

void LayerLoading::setWebViewDelegate(WebViewDelegate* delegate) {
    if (webView_) webView_->setDelegate(delegate);
}
