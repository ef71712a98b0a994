/*
 * Lists test identities in a table and switches the game to the one that is touched. `init` fills
 * `users_` once, the default entry first and those of `getUsers` after it; the table callbacks and
 * the stored index all count positions in that list. A touch writes the position and the uuid to
 * DebugUserConfig and resets cached state, while the button beside the selected name opens the
 * main debug layer.
 */
#include "Debug/LayerDebugChangeUser.h"

#include <random>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/KRTTableView.h"
#include "Debug/ChangeUserCell.h"
#include "Debug/DebugUserConfig.h"
#include "Debug/LayerDebug.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ShownManager.h"

namespace {

constexpr char kButtonImage[] = "common/button/common_button_empty.png";
constexpr float kRowHeight = 70;
constexpr float kButtonScale = 0.7f;

VariantMap user(const char* name, const char* uuid) {
    return {{"name", name}, {"uuid", uuid}};
}

/// The test users' ids are accounts of the development server, which makes one for any id it does not know.
std::string drawnUuid() {
    std::random_device random;
    // The remainder keeps the number within 0 to 99999999, and it is written without leading
    // zeros: a draw of 1234567890 gives "random_user_34567890".
    return engine::format("random_user_%u", static_cast<unsigned>(random() % 100000000u));
}

}  // namespace

// The saved choice is a position, so inserting or reordering entries makes an old index show
// another name; add new ones at the end.
VariantList LayerDebugChangeUser::getUsers() {
    return {
        user("シミュレーター", "00000000-0000-0000-0000-000000000000"),
        user("チュートリアルユーザー（新規）", kRandomUuid),
        user("テストユーザー1", "random_user_31415926"),
        user("ストーリーテストユーザー", "random_user_2718281"),
        user("ストーリーテストユーザー2", "random_user_1414213"),
        user("開発者テストユーザー1", "dev_tester_001"),
        user("開発者テストユーザー高橋", "dev_takahashi_0001"),
    };
}

bool LayerDebugChangeUser::init() {
    if (!LayerDebugBase::init()) return false;
    const Size size = getLayerSize();
    // Must be filled before the table loads and before `selectedIndex`, which reads
    // `users_.front()`. The default takes position 0, so entry n of `getUsers` becomes n + 1 here.
    users_ = {user("デフォルトユーザー", "")};
    for (Variant& entry : getUsers()) users_.push_back(std::move(entry));

    tableView_ = KRTTableView::create(this, {size.width, size.height - 150});
    tableView_->setDirection(engine::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView_->setDelegate(this);
    addChild(tableView_);
    tableView_->reloadData();

    const auto regular = [](int size) { return FontUtils::getConfig(size, FontUtils::FontType::Regular); };
    auto* header = BaseLabel::createWithTTF(regular(30), "選択されているユーザー", engine::TextHAlignment::Center);
    header->setPosition(size.width / 2, size.height - 30);
    addChild(header);

    selectedUserLabel_ = BaseLabel::createWithTTF(regular(28), getString(users_[selectedIndex()].asMap(), "name"),
                                                  engine::TextHAlignment::Right);
    selectedUserLabel_->setAnchorPoint(anchor::kRight);
    selectedUserLabel_->setPosition(size.width - 10, size.height - 100);
    addChild(selectedUserLabel_);

    auto* top = KRTButton::create(kButtonImage, kButtonImage, "", 0, SEButtonType::OK);
    top->setScale(kButtonScale);
    // The box is read after scaling, so half its width plus 10 leaves a gap of 10 at the left
    // edge.
    top->setPosition(top->getBoundingBox().size.width / 2 + 10, size.height - 100);
    auto* caption = BaseLabel::createWithTTF(FontUtils::getConfig(30, FontUtils::FontType::Bold), "トップ",
                                             engine::TextHAlignment::Center);
    caption->setPosition(top->getContentSize().center());
    top->addChild(caption);
    top->setTouchEndCallback([this](Ref*) { open<LayerDebug>(this); });
    addChild(top);
    return true;
}

int LayerDebugChangeUser::selectedIndex() const {
    const int index = DebugUserConfig::getInstance()->getDebugUserIndex();
    // With eight entries, 0 to 7 pass. A saved 8 or a negative number falls back to the default,
    // and index and uuid are rewritten together so that they name the same user.
    if (index >= 0 && index < static_cast<int>(users_.size())) return index;
    DebugUserConfig::getInstance()->setDebugUserIndex(0);
    DebugUserConfig::getInstance()->setDebugUserUUID(getString(users_.front().asMap(), "uuid"));
    return 0;
}

Size LayerDebugChangeUser::cellSizeForTable(engine::TableView*) {
    return {getLayerSize().width, kRowHeight};
}

engine::TableViewCell* LayerDebugChangeUser::tableCellAtIndex(engine::TableView*, int index) {
    auto* cell = ChangeUserCell::create();
    const VariantMap& entry = users_[index].asMap();
    cell->setName(getString(entry, "name"));
    cell->setUUID(getString(entry, "uuid"));
    return cell;
}

int LayerDebugChangeUser::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(users_.size());
}

void LayerDebugChangeUser::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    LOG("tableCellTouched: %d", cell->getIdx());
    const VariantMap& entry = users_[cell->getIdx()].asMap();
    CommonUtility::resetCacheUUID();
    DebugUserConfig::getInstance()->setDebugUserIndex(cell->getIdx());
    std::string uuid = getString(entry, "uuid");
    // Only the local copy changes: the entry keeps its marker, so touching it again draws another
    // id.
    if (uuid == kRandomUuid) uuid = drawnUuid();
    DebugUserConfig::getInstance()->setDebugUserUUID(uuid);
    // `init` fills the label just once, so a new choice has to update it here.
    selectedUserLabel_->setString(getString(entry, "name"));
    ShownManager::getInstance()->initTable();
    CommonUtility::clearApiCache();
}
