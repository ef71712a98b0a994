// The sharing, web view and layout tests of the Ostra bench.

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/ScrollableTextView.h"
#include "BaseClasses/UIGenerator.h"
#include "Debug/LayerDebugOstra.h"
#include "Layers/Friend/InviteShare.h"
#include "Layers/Web/BaseWebView.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Platform/Vibration.h"
#include "UtilClasses/Print.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr Color4B kBlue{0, 0, 255, 255};

constexpr const char* kBrowsedLayouts[] = {
    "popups/debug/story_still_present_received.json",
    "popups/debug/gacha_special.json",
    "layout/room/avatar_item_details.json",
    "layout/debug/category_area.json",
    "popups/header_submenu.json",
    "popups/debug/puchase_item_popup.json",
    "popups/debug/shop_bg_event_parameterup_buy_popup.json",
    "popups/debug/shop_bg_gachapoint_buy_popup.json",
    "popups/debug/shop_bg_lovepoint_buy_popup.json",
    "popups/debug/shop_bg_others_buy_popup.json",
    "popups/debug/shop_bg_parameterup_buy_popup.json",
    "popups/debug/shop_bg_stamina_buy_popup.json",
    "popups/debug/shop_bg_storyticket_buy_popup.json",
};

/// A text of Latin letters, digits, spaces and semicolons, long enough to scroll.
constexpr char kScrollingText[] =
    "Lorem ipsum dolor sit amet; consectetur adipiscing elit; sed do eiusmod tempor incididunt; 0123456789; "
    "ut labore et dolore magna aliqua; Ut enim ad minim veniam; quis nostrud exercitation ullamco laboris; "
    "nisi ut aliquip ex ea commodo consequat; 9876543210; Duis aute irure dolor";

// The development server's own pages stand in for public test pages, which the game need not reach.
std::string hostPage() {
    // The text up to and including "://" is cut, so a scheme of five letters loses eight
    // characters in all. An address without a scheme comes back unchanged.
    std::string host = ServerAddresses::webSite();
    if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
    return host;
}

}  // namespace

// The shared maker of the bench's buttons. The position is the button's bottom left corner, so
// buttons less than 100 apart on one row overlap.
NinePatchTouchableSprite* LayerDebugOstra::addSmallButton(const std::string& caption, Vec2 position,
                                                          std::function<void()> tap, bool swallows) {
    NinePatchTouchableSprite* button = addCaptionedButton(caption, 20, {100, 60}, anchor::kBottomLeft, position);
    // The callback owns the moved tap and drops the sender, so callers pass a plain function. A
    // tap that captures the bench reads its members when pressed, not when the button is made.
    button->setTouchEndCallback([tap = std::move(tap)](Ref*) { tap(); });
    button->setSwallow(swallows);
    return button;
}

void LayerDebugOstra::inviatationString() {
    invite_share::writeShareTexts();
}

void LayerDebugOstra::iniviteLINE() {
    addSmallButton("LINE", {500, 400}, [this] {
        // Each tap starts from a fresh Invitation, so nothing is carried over from the last one.
        // It is held in a member and outlives the tap, whereas the mail and Twitter buttons use a
        // temporary that ends with the call.
        invitation = Invitation();
        invitation.invite(invitationType::Line);
    });
}

void LayerDebugOstra::iniviteMail() {
    addSmallButton("Mail", {500, 600}, [] { Invitation().invite(invitationType::Mail); });
}

void LayerDebugOstra::iniviteTwitter() {
    addSmallButton("Twitter", {500, 800}, [] { Invitation().invite(invitationType::Twitter); });
}

void LayerDebugOstra::iOSWebView() {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // The member holds the view after this method returns. A failed creation leaves it null, and
    // the method ends before the view is used.
    fullScreenWebView_ = WebView::create(hostPage(), {0, 0, visible.width, visible.height});
    if (!fullScreenWebView_) return;
    fullScreenWebView_->shouldStartLoadURL(hostPage());
    // No button closes it: it goes with the bench.
    fullScreenWebView_->show(true);
}

// Opens a view only while the reference is empty, so further taps on an open button do nothing
// until closeWebView has cleared it. If creation fails the reference stays null and the next tap
// tries again.
void LayerDebugOstra::openWebView(RefPtr<WebView>& view, const std::string& url, const Rect& rect) {
    if (view) return;
    view = BaseWebView::create(url, rect, this);
    if (view) view->show(true);
}

void LayerDebugOstra::closeWebView(RefPtr<WebView>& view) {
    if (!view) return;
    // The view is hidden while the reference still holds it. Clearing the reference afterwards is
    // what lets openWebView work again.
    view->hide(true);
    view = nullptr;
}

void LayerDebugOstra::androidWebViewTestOpen() {
    addSmallButton("Open 1", {0, 0}, [this] {
        // This view spans 80 to 380 in height and the second one 400 to 700, so both can be open
        // at once with a gap of 20 between them. Each has its own member and its own pair of
        // buttons.
        openWebView(webView1, ServerAddresses::officialSite(), {10, 80, 300, 300});
    });
}

void LayerDebugOstra::androidWebViewTestClose() {
    addSmallButton("Close 1", {320, 0}, [this] { closeWebView(webView1); });
}

void LayerDebugOstra::androidWebViewTestOpen2() {
    addSmallButton("Open 2", {160, 0}, [this] {
        openWebView(webView2, ServerAddresses::noticesPage(), {10, 400, 300, 300});
    });
}

void LayerDebugOstra::androidWebViewTestClose2() {
    addSmallButton("Close 2", {480, 0}, [this] { closeWebView(webView2); });
}

// Only hides the first view. The reference is kept, unlike in closeWebView, so openWebView still
// takes the view as open.
void LayerDebugOstra::close(float) {
    if (webView1) webView1->hide(false);
}

void LayerDebugOstra::androidWebView() {
    addCaptionedButton("WebViewを起動する", 30, {300, 130}, anchor::kMiddle, {0, 0});
}

void LayerDebugOstra::initJSONArray() {
    // Appends to the list, so a second call would hold every path twice.
    layoutPaths.insert(layoutPaths.end(), std::begin(kBrowsedLayouts), std::end(kBrowsedLayouts));
}

void LayerDebugOstra::JSON_9patch() {
    addChild(engine::LayerColor::create(kBlue, 640, 1111));
    // The paths must be in place before the bar is built, because the bar reads the first of them.
    initJSONArray();
    JSON_9patch_genDebugBar();
}

void LayerDebugOstra::JSON_9patch_genDebugBar() {
    // The pointer refers to an element inside layoutPaths, so it holds only while the vector does
    // not grow. On an empty list at() throws.
    currentLayoutPath = &layoutPaths.at(layoutIndex);
    layoutPathLabel =
        BaseLabel::createWithTTF(FontUtils::getConfig(20, FontUtils::FontType::Regular), *currentLayoutPath);
    // Anchored on the left, so paths of different lengths all begin at x 20.
    layoutPathLabel->setAnchorPoint(anchor::kLeft);
    layoutPathLabel->setPosition(20, 950);
    addChild(layoutPathLabel);

    auto* next = KRTButton::create("debug_bench/min_off.png", "debug_bench/min_off.png", "", 0, SEButtonType::OK);
    next->setSwallow(true);
    next->setTag(kBrowserButtonTag);
    next->setPosition(320, 900);
    next->setTouchEndCallback([this](Ref*) { showNextLayout(); });
    addChild(next);
}

// Replaces the layout on show with the next in the list. The label, the log and the generator all
// take the same path, so the label names what is on screen.
void LayerDebugOstra::showNextLayout() {
    // The shown layout is found by its tag alone; before the first tap there is none, and nothing
    // is removed.
    if (Node* shown = getChildByTag(kBrowsedLayoutTag)) shown->removeFromParent();
    // The index wraps round: with 13 paths, 12 becomes 13 % 13 = 0. The list must not be empty,
    // which the bar has already ensured through at().
    layoutIndex = static_cast<int>((static_cast<unsigned>(layoutIndex) + 1) % layoutPaths.size());
    layoutPathLabel->setString(layoutPaths[layoutIndex]);
    Print::log("LayerDebugOstra::showNextLayout / %s", layoutPathLabel->getString().c_str());
    UIGenerator* layout = UIGenerator::create(layoutPathLabel->getString());
    layout->setPosition(0, 100);
    layout->setTag(kBrowsedLayoutTag);
    addChild(layout);
}

void LayerDebugOstra::JSON_9patch_genTextInput() {
    auto* box = engine::EditBox::create({600, 100}, engine::NinePatch::create("debug_bench/popupBg.png"));
    box->setPosition(320, 700);
    box->setFontColor({255, 0, 0});
    box->setPlaceHolder("please input:");
    box->setMaxLength(8);
    addChild(box);
}

void LayerDebugOstra::demoVibrition() {
    addCaptionedButton("Vibrite", 20, {120, 80}, anchor::kBottomLeft, {0, 600})->setTouchEndCallback([](Ref*) {
        Vibration::vibrate();
    });
    // The field is kept in textInput1, the same member that the emoji, NG word and first I/O tests
    // use, so these tests share one field.
    textInput1 = TextInput::create({100, 500, 300, 300}, "1", "input repeat int", 18, {255, 0, 0, 255},
                                   engine::TextHAlignment::Left, true, false);
    textInput1->setWrapEnabled(false);
}

void LayerDebugOstra::demoScrollableTextView() {
    auto* blue = engine::LayerColor::create(kBlue, 400, 400);
    // The layer's own corner, not its middle, goes to the position. The blue square then covers
    // exactly the rectangle given to the text view and shows its bounds.
    blue->setIgnoreAnchorPointForPosition(true);
    blue->setPosition(100, 100);
    addChild(blue);
    addChild(ScrollableTextView::create(kScrollingText, {100, 100, 400, 400}, 33));
}
