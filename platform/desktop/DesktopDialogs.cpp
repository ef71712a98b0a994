#include "platform/desktop/DesktopDialogs.h"

#include <map>
#include <tuple>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/desktop/Look.h"

namespace platform {
namespace {

constexpr char kAcknowledge[] = "OK";

/// The buttons' order makes each index the number that the game expects.
void reportButton(int index) {
    if (auto* listener = Host::listener()) listener->onDialogButton(index);
}

using Texts = std::tuple<std::string, std::string, std::vector<std::string>>;

/// The dialogs made ready ahead, each kept for its next showing once it closes.
std::map<Texts, engine::RefPtr<DialogView>>& prepared() {
    static auto* views = new std::map<Texts, engine::RefPtr<DialogView>>();
    return *views;
}

/// The dialog made ready with these texts, unless it is showing or the window has changed its size since.
DialogView* takePrepared(const Texts& texts) {
    const auto found = prepared().find(texts);
    if (found == prepared().end()) return nullptr;
    DialogView* view = found->second;
    const bool fits = view->getContentSize() == engine::Director::getInstance()->getVisibleSize();
    return !view->getParent() && fits ? view : nullptr;
}

void open(const std::string& title, const std::string& message, std::vector<std::string> buttons,
          std::function<void(int)> onAnswer = reportButton) {
    DialogView* view = takePrepared({title, message, buttons});
    if (view) {
        view->answerWith(std::move(onAnswer));
    } else {
        view = engine::make<DialogView>(title, message, std::move(buttons), std::move(onAnswer));
    }
    look::present(view, look::Level::Dialog);
}

}  // namespace

void DesktopDialogs::showDialog(const std::string& title, const std::string& message) {
    open(title, message, {kAcknowledge});
}

void DesktopDialogs::showRetryDialog(const std::string& title, const std::string& message, const std::string& label) {
    open(title, message, {label});
}

void DesktopDialogs::showRetryAndCancelDialog(const std::string& title, const std::string& message,
                                              const std::string& cancelLabel, const std::string& retryLabel) {
    open(title, message, {cancelLabel, retryLabel});
}

void DesktopDialogs::prepareRetryDialog(const std::string& title, const std::string& message,
                                        const std::string& cancelLabel, const std::string& retryLabel) {
    std::vector<std::string> buttons{retryLabel};
    if (!cancelLabel.empty()) buttons.insert(buttons.begin(), cancelLabel);
    Texts texts{title, message, buttons};
    if (takePrepared(texts)) return;
    auto* view = engine::make<DialogView>(title, message, std::move(buttons), nullptr);
    // Its glyphs are rasterised now and kept, so that it only places them whenever it shows.
    engine::Label::keepGlyphsUnder(*view);
    prepared()[std::move(texts)] = view;
}

void DesktopDialogs::showNotice(const std::string& message) {
    open("", message, {kAcknowledge}, nullptr);
}

DialogView* DesktopDialogs::getTop() {
    const auto& views = engine::Director::getInstance()->getOverlay()->getChildren();
    return views.empty() ? nullptr : dynamic_cast<DialogView*>(views.back().get());
}

}  // namespace platform
