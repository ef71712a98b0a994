/*
 * Covers the screen while something loads, in one of three looks chosen by `type_` as the layer is
 * initialised. The looks share a container placed at the middle of the screen, so their positions
 * count from there. The two larger ones show progress as a percentage and as a cover that slides
 * up off a heart; the simple one has neither, and its progress calls do nothing. The character
 * look also opens a web view, which is hidden again when the layer is destroyed.
 */
#include "Layers/Shell/LayerLoading.h"

#include "BaseClasses/BaseSprite.h"
#include "Layers/Shell/BaseLayerMain.h"
#include "Layers/Web/BaseWebView.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"

namespace act = engine::act;
using engine::Node;

namespace {

/// How far the cover slides up to uncover the whole heart.
constexpr float kCoverTravel = 190;
// Applied to the clipped heart and to its frame alike, so that the two still fit each other.
constexpr float kSmallHeartScale = 0.68f;

constexpr char kVeil[] = "common/nine_patch/nine_patch_background/nine_patch_background_pink_1_rect.png";
constexpr char kBackground[] = "common/loading/normal/common_loading_normal_background.png";
constexpr char kHeart[] = "common/loading/normal/common_loading_normal_icon_heart_2.png";
constexpr char kHeartCover[] = "common/loading/normal/common_loading_normal_progress_heart.png";
constexpr char kNoticePanel[] = "common/nine_patch/nine_patch_background/nine_patch_background_white_2_round_25.png";

// An animation written as a numbered file pattern and the order in which its pictures appear.
struct FlipBook {
    const char* pattern;
    std::initializer_list<int> numbers;

    std::vector<std::string> files() const {
        std::vector<std::string> files;
        for (const int number : numbers) files.push_back(engine::format(pattern, number));
        return files;
    }
};

// A repeated number holds its picture for longer: 4 fills the first four of the 17 frames, and 1
// fills five in the middle.
constexpr FlipBook kSimpleHeart{"common/loading/simple/common_loading_simple_%d.png",
                                {4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 2, 2, 3, 3}};
constexpr FlipBook kCaption{"common/loading/normal/common_loading_normal_label_%d.png",
                            {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}};

// Siblings are drawn in the order in which they are added, so the order of these calls decides
// what lies on top.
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

BaseSprite* addCaption(Node* parent, Vec2 position) {
    return addFlipBook(parent, kCaption, position);
}

}  // namespace

// Covers what the simple and normal looks show, so that they can appear without waiting for a
// decode. Pictures used by the character look alone are not in the list. Repeated frames put the
// same path in it more than once.
void LayerLoading::keepPictures() {
    std::vector<std::string> pictures = {kVeil, kBackground, kHeart, kHeartCover, kNoticePanel};
    for (const FlipBook* book : {&kSimpleHeart, &kCaption}) std::ranges::copy(book->files(), back_inserter(pictures));
    BaseSprite::keepDecoded(pictures);
}

// The web view is hidden here too, so it does not outlast the layer if nobody called `hideWebView`
// before.
LayerLoading::~LayerLoading() {
    hideWebView(true);
}

// `type_` must be set before this runs, because the look is built here once and is not changed
// afterwards.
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
    // Answering true claims each touch that the listener is offered, wherever it lands.
    listener->onBegan = [](const engine::Touch&) { return true; };
    getEventDispatcher()->addListener(listener, this);
}

void LayerLoading::showLoadingSimple() {
    // The veil may be missing; the beating heart is added either way.
    if (auto* veil = engine::NinePatch::create(kVeil, {10, 10, 10, 10})) {
        veil->setContentSize(size_);
        veil->setOpacity(128);
        container_->addChild(veil);
    }
    addFlipBook(container_, kSimpleHeart, {});
    // This look alone starts at opacity zero; the other two leave the layer's opacity as it is.
    setOpacity(0);
}

void LayerLoading::showLoadingNormal() {
    // The heart goes in before the background and so lies beneath it; the percentage, the notice
    // and the caption follow and lie above.
    Node* heart = makeHeart();
    heart->setPosition(0, 50);
    container_->addChild(heart);
    addSprite(container_, kBackground);
    addPercentage(container_, 40, {5, 55});
    notice_ = makeNotice();
    container_->addChild(notice_);
    addCaption(container_, {28, -110});
}

void LayerLoading::showLoadingCharacter() {
    // On a short screen the background overhangs, and everything else keeps to its edges.
    const float backgroundHeight = addSprite(container_, BaseLayerMain::kCommonBackground)->getContentSize().height;
    // Half of what the background has over the screen's height, and never negative: 1136 on a
    // screen of 960 gives 88, so `bottom` is -480 - 88 = -568. The header hangs from the mirrored
    // place, 568. On a screen taller than the background the overhang is 0 and both keep to the
    // screen's edges.
    const int overhang = std::max(0, static_cast<int>(backgroundHeight - size_.height) / 2);
    const float bottom = -size_.height / 2 - overhang;
    addSprite(container_, "common/loading/normal/common_loading_flame_header.png", {0, -bottom})
        ->setAnchorPoint(anchor::kTop);
    Node* footer = addSprite(container_, "common/loading/normal/common_loading_flame_footer.png", {0, bottom});
    footer->setAnchorPoint(anchor::kBottom);

    const Vec2 heartPlace(-size_.width / 2 + 85, bottom + 170);
    // The cover leaves the heart's outline as it slides up, so the mask cuts off what is outside.
    // The low threshold lets even faint pixels of the mask count as inside.
    auto* clip = engine::ClippingNode::create(
        BaseSprite::create("common/loading/normal/common_loading_normal_mask_heart.png", true));
    clip->setAlphaThreshold(0.001f);
    clip->addChild(makeHeart());
    clip->setPosition(heartPlace);
    clip->setScale(kSmallHeartScale);
    container_->addChild(clip);
    Node* frame = addSprite(container_, "common/loading/normal/common_loading_normal_frame_heart.png", heartPlace);
    frame->setScale(kSmallHeartScale);
    // As a child of the frame the label shrinks with it, from 34 to about 23, and its position
    // counts from the frame's corner, hence the added centre.
    addPercentage(frame, 34, frame->getContentSize().center() + Vec2(5, 5));
    addCaption(container_, {-40, bottom + 225})->setScale(0.55f);

    // Starts at the top of the visible part of the footer: a footer 200 high with an overhang of
    // 88 gives 112.
    webView_ = BaseWebView::create(ServerAddresses::appDownloadPage(),
                                   {0, footer->getContentSize().height - overhang, 640, 780});
    webView_->show(true);
}

Node* LayerLoading::makeHeart() {
    Node* heart = Node::create();
    addSprite(heart, kHeart);
    // Added after the heart to lie over it, and raised by the full travel, so the heart is
    // uncovered until progress is shown.
    progressCover_ = addSprite(heart, kHeartCover, {0, kCoverTravel});
    return heart;
}

Node* LayerLoading::makeNotice() {
    auto* panel = engine::NinePatch::create(kNoticePanel);
    if (!panel) return nullptr;
    panel->setContentSize({600, 230});
    panel->setPosition(0, -300);
    // Stays hidden until `showProgress` is asked for the notice.
    panel->setVisible(false);
    auto* text = engine::Label::createWithTTF(
        FontUtils::getConfig(24, FontUtils::FontType::Bold),
        "ゲームデータを取得しています。\nWi-Fi環境、または通信環境の良い場所でこのままお待ちください。"
        "通信状況により時間が掛かることがあります。\nデータ取得中に画面ロックがかかると、データ取得が中断する場合があり"
        "ます。");
    // A panel without its text is still returned, as callers only check for the panel.
    if (!text) return panel;
    text->setMaxLineWidth(500);
    text->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::LightBrown));
    text->setPosition(panel->getContentSize().center());
    panel->addChild(text);
    return panel;
}

void LayerLoading::addPercentage(Node* parent, int fontSize, Vec2 position) {
    percentage_ = engine::Label::createWithTTF(FontUtils::getConfig(fontSize, FontUtils::FontType::Bold), "");
    // The other progress methods take a null `percentage_` as a look without progress, and return
    // before they touch the cover.
    if (!percentage_) return;
    percentage_->enableOutline({220, 0, 71, 255}, 1);
    percentage_->setPosition(position);
    percentage_->setVisible(false);
    parent->addChild(percentage_);
}

void LayerLoading::showProgress(bool withNotice) {
    if (!percentage_) return;
    percentage_->setVisible(true);
    // Starts from 0%, which also brings the cover down from its raised place onto the heart.
    setProgress(0, 1);
    // The character look makes no notice, so the request has no effect there.
    if (withNotice && notice_) notice_->setVisible(true);
}

void LayerLoading::hideProgress() {
    if (!percentage_) return;
    percentage_->setVisible(false);
    // Back to the raised place, so the heart is whole while no progress is shown.
    progressCover_->setPositionY(kCoverTravel);
    if (notice_) notice_->setVisible(false);
}

void LayerLoading::setProgress(double done, double total) {
    if (!percentage_) return;
    // A total of zero counts as no progress instead of dividing by it, and more than the total
    // counts as 1. With 30 of 120 the ratio is 0.25: the label reads 25% and the cover is at 47.5
    // of 190.
    const double ratio = total > 0 ? std::min(done / total, 1.0) : 0;
    // The cast drops the fraction, so 100% appears only when the ratio reaches 1.
    percentage_->setString(engine::format("%d%%", static_cast<int>(ratio * 100)));
    progressCover_->setPositionY(static_cast<float>(ratio * kCoverTravel));
    progressCover_->setVisible(ratio < 1);
}

void LayerLoading::hideWebView(bool animated) {
    // Only the character look has a web view; in the others this does nothing.
    if (webView_) webView_->hide(animated);
}

void LayerLoading::setWebViewDelegate(WebViewDelegate* delegate) {
    if (webView_) webView_->setDelegate(delegate);
}
