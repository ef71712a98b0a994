/*
 * Fills a popup with the player's event figures, her picture and a title that carries her
 * nickname. The figures become strings in a fixed order and go into the layout as placeholders,
 * after which the picture is put into a holder of that layout. It is all read once from the models
 * during init, so an open popup doesn't follow later changes.
 */
#include "Layers/ScenarioEvent/Home/PopupScenarioEventStatus.h"

#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/OwnBust.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/event/home.h"

namespace {

using Layout = layout::scenario_event::Status;

/// Long nicknames shrink the title, from this display width on.
constexpr int kFirstShrunkWidth = 7;
/// Shown when the server has no picture of the player's avatar and she has no clothes to draw.
constexpr char kOwnFace[] = "scenario_event/top/scenario_event_top_status_avatar.png";
// Indexed by display width minus 7: a width of 7 gives 0.98, 9 gives index 2 and so 0.94, and 12
// gives the last entry, 0.86. A width of 6 gives index -1 and leaves the title at full size.
constexpr float kTitleScales[] = {0.98f, 0.96f, 0.94f, 0.92f, 0.89f, 0.86f};

}  // namespace

// The order must match the placeholders in the layout, which are filled by position. A player
// without a rank gets "圏外" instead of a number, and friends are shown against their limit, so 5 of
// 20 reads "5/20".
std::vector<std::string> PopupScenarioEventStatus::getStringVector(const ScenarioEventUserModel& status) {
    const int ranking = status.getRanking();
    return {std::to_string(status.getTotalEventParameter()), std::to_string(status.getEventParameter()),
            ranking == ScenarioEventUserModel::kNotRanked ? "圏外" : std::to_string(ranking),
            engine::format("%s/%s", std::to_string(status.getFriendCount()).c_str(),
                           std::to_string(status.getFriendCountMax()).c_str()),
            std::to_string(status.getClearCount())};
}

float PopupScenarioEventStatus::titleScale(int nicknameWidth) {
    const int index = nicknameWidth - kFirstShrunkWidth;
    if (index < 0 || index >= static_cast<int>(std::size(kTitleScales))) return 1;
    return kTitleScales[index];
}

void PopupScenarioEventStatus::drawUserThumbnail(const std::string& address) {
    engine::Node* holder = findByTag(getContentLayer(), Layout::kAvatar);
    if (!holder) return;
    // Without a picture on the server she is drawn as she is dressed, and without her clothes a stock face stands
    // for her.
    engine::Node* thumbnail = nullptr;
    // The else branch assigns inside its condition: the drawn bust is kept when there is one, and
    // the stock face is made only when it comes back null.
    if (!address.empty()) {
        thumbnail = ASyncSprite::create(address, holder->getContentSize(), false);
    } else if (!(thumbnail = OwnBust::createRounded(holder->getContentSize()))) {
        thumbnail = BaseSprite::create(kOwnFace);
    }
    if (thumbnail) place(holder, thumbnail, holder->getContentSize().center());
}

bool PopupScenarioEventStatus::initWithSelf() {
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    const std::string nickname = user->getNickname();
    if (!initTemplateFor<Layout>(engine::format("%s様のイベントステータス", nickname.c_str()))) return false;
    const ScenarioEventUserModel* status =
        ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    VariantList placeholders;
    // The strings belong to a temporary list that lives until the loop ends, so they can be moved
    // out of it.
    for (std::string& value : getStringVector(*status)) placeholders.emplace_back(std::move(value));
    addByJSON(Layout::kPath, withPlaceholders(std::move(placeholders)));
    // Has to follow addByJSON, because the picture's holder is looked up in the content that call
    // adds.
    drawUserThumbnail(user->getAvatarThumbnail());
    if (BaseLabel* title = getTitleLabel()) title->setScale(titleScale(StrUtils::stringDisplayWidth(nickname)));
    // The template's own close button is hidden, and the one in the layout takes over its work.
    hideCloseButton();
    closeOnTap(Layout::kClose);
    return true;
}
