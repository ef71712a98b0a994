#include "BaseClasses/PopupInputError.h"

#include "UtilClasses/Print.h"

namespace {
constexpr int kHeight = 410;
constexpr int kMessageLabel = 1040;
constexpr const char* kChecks[] = {"Length", "NgWords", "Emoji", "EmptyName"};
}  // namespace

PopupInputError* PopupInputError::createFromJsonFile(const std::string& path, bool center, VariantMap& options,
                                                     bool realtime) {
    LOG("%s", path.c_str());
    options["changeableHeight"] = kHeight;
    options["changeableWidth"] = kStandardWidth;
    return engine::makeWith<PopupInputError>(&PopupInputError::initWithJson, path, center, options, realtime);
}

bool PopupInputError::initWithJson(const std::string& path, bool center, const VariantMap& options, bool realtime) {
    if (!Popup::initWithJson(path, center, options, realtime)) return false;
    hideCloseButton();
    std::string message;
    for (const char* check : kChecks) {
        if (const std::string line = getString(options, check); !line.empty()) message += line + "\n";
    }
    setText(this, kMessageLabel, message);
    onTap(this, kCenterButton, [this] { didTapBtnCancel(this); });
    return true;
}
