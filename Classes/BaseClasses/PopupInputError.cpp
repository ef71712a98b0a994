/*
 * Builds the popup that lists the failed checks of a typed text. The factory writes the layout's
 * size into the caller's map, and the init reads the same map for the size and for each check's
 * message.
 */
#include "BaseClasses/PopupInputError.h"

#include "UtilClasses/Print.h"

namespace {
// Keys into the options, which also fix the order of the lines.
constexpr const char* kChecks[] = {"Length", "NgWords", "Emoji", "EmptyName"};
}  // namespace

PopupInputError* PopupInputError::createFromJsonFile(const std::string& path, bool center, VariantMap& options,
                                                     bool realtime) {
    LOG("%s", path.c_str());
    options["changeableHeight"] = Layout::kSize.height;
    options["changeableWidth"] = Layout::kSize.width;
    return engine::makeWith<PopupInputError>(&PopupInputError::initWithJson, path, center, options, realtime);
}

bool PopupInputError::initWithJson(const std::string& path, bool center, const VariantMap& options, bool realtime) {
    if (!Popup::initWithJson(path, center, options, realtime)) return false;
    hideCloseButton();
    std::string message;
    for (const char* check : kChecks) {
        // An empty entry adds no line.
        if (const std::string line = getString(options, check); !line.empty()) message += line + "\n";
    }
    setText(this, Layout::kMessage, message);
    onTap(this, Layout::kBack, [this] { didTapBtnCancel(this); });
    return true;
}
