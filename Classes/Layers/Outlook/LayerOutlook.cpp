/*
 * Shows a map with buttons for countries and characters, and a text window that types out
 * introductions. Positions and texts come from one JSON file, read while the layer is set up. A
 * tap on a country or the heroine passes a name and a list of pages to tell, which starts typing
 * the first; after that, the typing area's two callbacks drive the paging. The page index and the
 * current list are shared by all of these steps.
 */
#include "Layers/Outlook/LayerOutlook.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/AutoTypingLayer.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/Shared/ProgressCurrentIcon.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/JsonUtils.h"
#include "engine/scene/NinePatch.h"
#include "layouts/outlook/places.h"

namespace {

constexpr char kTitle[] = "セバスチャンの秘密の本";
using TextWindow = layout::outlook::TextWindow;

}  // namespace

bool LayerOutlook::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    nickname_ = ModelManager::getInstance()->getUserModel()->getNickname();
    // The map comes first because the text window and the icons are added to it as children and
    // move with it.
    engine::Node* map = drawMap();
    drawTextWindow(map);
    worldMap_ = JsonUtils::getMapFromFilePath("world_map/json/world_map.json");
    drawIcons(map);
    return true;
}

engine::Node* LayerOutlook::drawMap() {
    auto* map = BaseSprite::create("outlook/outlook_background.png");
    const Rect& content = getContentRect();
    const float height = map->getContentSize().height;
    // A map taller than the room for it keeps its top below the title bar.
    const float room = spotRect(TextWindow::kPath, TextWindow::kMapRoom, {}).size.height;
    const float rise = height > content.size.height ? height - content.size.height - room : 0;
    map->setPosition(content.midX(), content.midY() + rise / 2);
    addChild(map, 0);
    return map;
}

void LayerOutlook::drawTextWindow(engine::Node* map) {
    auto* window = BaseSprite::create("story/story_window.png");
    map->addChild(window, 1);
    arrange(TextWindow::kPath, {{TextWindow::kWindow, window}});

    tapIcon_ = ProgressCurrentIcon::create(
        "story/story_icon_tap.png",
        spotRect(TextWindow::kPath, TextWindow::kTap, {{}, window->getContentSize()}).origin);
    // Stays hidden until a page has been typed to its end and another one follows.
    tapIcon_->setVisible(false);
    window->addChild(tapIcon_);

    auto* plate = engine::NinePatch::create("story/story_window_name.png");
    window->addChild(plate);
    nameLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), " ");
    nameLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
    plate->addChild(nameLabel_);
    arrange(TextWindow::kPath, {{TextWindow::kPlate, plate}, {TextWindow::kName, nameLabel_}});

    typingArea_ = AutoTypingLayer::create(FontUtils::getConfig(28, FontUtils::FontType::Regular));
    // The end of typing decides whether the tap icon shows, and a tap on the area turns the page.
    typingArea_->setAutoTypingFinishedCallback([this] { didFinishTyping(); });
    typingArea_->setTouchEndCallback([this] { didTapTextArea(); });
    window->addChild(typingArea_);
    arrange(TextWindow::kPath, {{TextWindow::kTyping, typingArea_}});
}

void LayerOutlook::drawIcons(engine::Node* map) {
    const float height = map->getContentSize().height;
    // Puts one button on the map from a JSON entry. The file measures y down from the map's top
    // while the engine counts up from the bottom, hence the subtraction: on a map 1000 high, a y
    // of 300 becomes 700. The top left anchor makes that point the icon's upper left corner. The
    // tag is how the callback learns which entry was tapped.
    const auto place = [this, map, height](const VariantMap& entry, const std::string& icon, int tag,
                                           void (LayerOutlook::*tap)(engine::Node*)) {
        auto* button = KRTButton::create(icon, icon, "", 0, SEButtonType::OK);
        if (!button) return;
        button->setAnchorPoint(anchor::kTopLeft);
        button->setTag(tag);
        button->setPosition(getFloat(entry, "x"), height - getFloat(entry, "y"));
        button->setTouchEndCallback([this, tap](engine::Node* sender) { (this->*tap)(sender); });
        map->addChild(button, 2);
    };
    // Kept in a field because the country callback reads the entry again when tapped.
    countries_ = getList(worldMap_, "country");
    for (const Variant& country : countries_) {
        const VariantMap& entry = country.asMap();
        const int id = getInt(entry, "id");
        // The tag is used later as an index into countries_, so the file has to list countries in
        // order of id, starting from 1: id 3 gets tag 2 and finds the third entry. Characters
        // below carry their id unchanged.
        place(entry, engine::format("outlook/outlook_icon_country_%d.png", id), id - 1,
              &LayerOutlook::countryBtnCallback);
    }
    for (const Variant& character : getList(worldMap_, "character")) {
        const VariantMap& entry = character.asMap();
        const int id = getInt(entry, "id");
        place(entry, engine::format("chara/thumbnail/outlook/character_outlook_icon_%d.png", id), id,
              &LayerOutlook::characterBtnCallback);
    }
}

void LayerOutlook::countryBtnCallback(engine::Node* sender) {
    const int index = sender->getTag();
    // Guards the lookup against an id that has no matching place in the list.
    if (index < 0 || index >= static_cast<int>(countries_.size())) return;
    const VariantMap& country = countries_[index].asMap();
    tell(getString(country, "name"), getList(country, "introduction_list"));
}

void LayerOutlook::characterBtnCallback(engine::Node* sender) {
    const int id = sender->getTag();
    if (id == CharacterModel::kHeroine) return tell(nickname_, getList(worldMap_, "actress_introduction_list"));
    // pushLayer takes no id, so the choice travels in this static and has to be set before the
    // push.
    LayerCharacterList::selectedIdx = id;
    pushLayer(LayerType::CharacterDetails, true, TransitionAnimationType::Grow);
}

// Resets the index before typing starts, so a tap on another place midway through an introduction
// begins the new one at its first page.
void LayerOutlook::tell(const std::string& name, VariantList pages) {
    pageIndex_ = 0;
    nameLabel_->setString(name);
    introductions_ = std::move(pages);
    startTyping();
}

void LayerOutlook::startTyping() {
    tapIcon_->setVisible(false);
    // Covers an empty list too, where index 0 is already past the end.
    if (pageIndex_ >= static_cast<int>(introductions_.size())) return;
    typingArea_->showText(getString(introductions_[pageIndex_].asMap(), "introduction"));
}

void LayerOutlook::didFinishTyping() {
    // With three pages the icon appears after the first and second and stays hidden after the
    // third.
    tapIcon_->setVisible(hasNextPage());
}

void LayerOutlook::didTapTextArea() {
    // Taps during typing or on the last page do nothing, which keeps the index inside the list.
    if (!typingArea_->typingFinished || introductions_.empty() || !hasNextPage()) return;
    ++pageIndex_;
    startTyping();
}

void LayerOutlook::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitleBar(kTitle, false);
    showTitleBarBackButton(false);
}
