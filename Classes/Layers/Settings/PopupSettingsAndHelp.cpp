/*
 * Builds a scrolling menu in which each row joins a label to an action, such as a help page in a
 * popup or the official site in the browser. init sets up the frame and wraps the column that
 * makeList fills in a scroll view. The settings row opens PopupUserSettings with a callback, and
 * when the cache has been cleared there, this popup hides and the navigator returns to the title.
 */
#include "Layers/Settings/PopupSettingsAndHelp.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Settings/PopupUserSettings.h"
#include "Layers/Web/PopupWebHelp.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "layouts/shell/shell.h"

namespace {

using Layout = popups::settings_and_help::SettingsAndHelpPopup;
using MenuEntry = layout::settings::MenuEntry;
using MenuList = layout::settings::MenuList;

/// Where the list scrolls in the popup.
Rect listPlace() {
    return spotRect(Layout::kPath, Layout::kList, {});
}

struct Entry {
    std::string label;
    std::function<void()> action;
};

// The strings are captured by copy, because the action runs on a tap, long after this function has
// returned.
Entry page(const std::string& title, const std::string& url) {
    return {title, [=] { PopupWebHelp::showPage(title, url); }};
}

// Adds the slash itself, so paths are given without one in front: "appli/credit.html" becomes the
// static pages' address plus "/appli/credit.html".
Entry storedPage(const std::string& title, const char* path) {
    return page(title, ServerAddresses::staticPages() + "/" + path);
}

}  // namespace

PopupSettingsAndHelp::PopupSettingsAndHelp(Navigator* scene) : scene_(scene) {}

bool PopupSettingsAndHelp::init() {
    constexpr char kTitle[] = "設定 / ヘルプ";
    if (!initByTemplate(templateHeight(Layout::kSize, kTitle), kTitle)) return false;
    auto* layout = UIGenerator::create(Layout::kPath);
    addPart(layout);
    if (!findByTag(layout, Layout::kContent)) return false;

    Node* list = makeList();
    const Size size = listPlace().size;
    auto* view = CustomScrollView::create(size, list->getContentSize(), list, false);
    view->addGradient(CustomScrollView::gradientType::Vertical);
    // Starts the list at its top. The offset moves its lower edge: a view of 600 and a list of 900
    // give -300, whereas 0 would show the last rows first.
    view->getScrollowView()->setContentOffset({0, size.height - list->getContentSize().height});
    putInPlace(layout, Layout::kList, view);
    return true;
}

engine::Node* PopupSettingsAndHelp::makeList() {
    const Entry entries[] = {
        {"設定", [this] { showUserSettings(); }},
        storedPage("ヘルプ", "appli/help_gl.html"),
        storedPage("利用規約", "appli/agreement.html"),
        storedPage("資金決済法について", "appli/fundsettlementlaw_gl.html"),
        storedPage("著作権に伴う禁止事項", "appli/copyright.html"),
        {"公式サイト（アプリ外）", [] { CommonUtility::openURLWithBrowser(ServerAddresses::officialSite()); }},
        storedPage("クレジット", "appli/credit.html"),
        storedPage("コピーライト", "appli/licenses.html"),
        page("お問い合わせ", ServerAddresses::inquiryForm()),
    };

    // Each entry needs its own numbered place in the column, so adding one here means extending
    // the layout too.
    static_assert(std::extent_v<decltype(entries)> == MenuList::kEntryCount);

    auto* layout = UIGenerator::create(MenuList::kPath);
    // The column itself is what scrolls.
    const RefPtr<Node> list = findByTag(layout, MenuList::kEntries);
    // An empty node lets init go on without a null check.
    if (!list) return Node::create();
    // The RefPtr above keeps the column alive once its parent lets go of it.
    list->removeFromParent();
    for (std::size_t index = 0; index < std::size(entries); ++index) {
        const Entry& entry = entries[index];
        auto* row = UIGenerator::create(MenuEntry::kPath, withPlaceholders({entry.label}));
        // The places have consecutive tags: the third entry, index 2, goes to kEntry + 2.
        putInPlace(list.get(), MenuList::kEntry + static_cast<int>(index), row);
        auto* button = findByTag<NinePatchTouchableSprite>(row, MenuEntry::kButton);
        if (!button) continue;
        // The row lets the touch through, so a drag that begins on a button can still scroll the
        // list.
        button->setSwallow(false);
        onTap(button, entry.action);
    }
    return list.get();
}

void PopupSettingsAndHelp::showUserSettings() {
    if (auto* popup = PopupUserSettings::create(engine::guarded(this, [this] { didTapClearCacheButton(); })))
        popup->show();
}

void PopupSettingsAndHelp::didTapClearCacheButton() {
    hide();
    // The navigator is held weakly and may be gone by now; then the popup just closes.
    if (Navigator* scene = scene_) scene->replaceLayerAsRootLayer(LayerType::Title, false);
}
