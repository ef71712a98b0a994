/*
 * Gives the test layers their menu column, their buttons and the way from one layer to the next. A
 * menu entry's action typically calls open, which ends in swap: the new layer joins the scene
 * first, then the old one is detached through removeSafely.
 */
#include "Debug/LayerDebugBase.h"

#include "BaseClasses/BaseScene.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace {
constexpr char kMenuFont[] = "fonts/migu-2m-bold.ttf";
constexpr int kMenuFontSize = 60;
constexpr float kMenuPadding = 50;
constexpr float kMenuMargin = 10;
constexpr char kButtonImage[] = "ninePatchImg/yesBtn.png";
}  // namespace

void LayerDebugBase::addTextMenu(const std::vector<MenuEntry>& entries) {
    std::vector<engine::MenuItem*> items;
    float captions = 0;
    for (const MenuEntry& entry : entries) {
        auto* label = engine::Label::createWithTTF({kMenuFont, kMenuFontSize}, entry.text);
        // An entry without a label counts neither as an item nor towards the height, so the
        // spacing is worked out from the entries that show.
        if (!label) continue;
        items.push_back(engine::MenuItem::create(label, nullptr, [action = entry.action](engine::MenuItem*) {
            if (action) action();
        }));
        captions += items.back()->getContentSize().height;
    }
    if (items.empty()) return;
    // On a short screen the entries close up, so that the first and the last stay in view.
    const float room = getLayerSize().height - 2 * kMenuMargin - captions;
    // Nine captions of 60 in a layer 800 high leave 800 - 20 - 540 = 240, so the gap is 240 / 8 =
    // 30; at 1136 high it would be 72 and is capped at 50. A single entry has no gap, and the test
    // keeps the division from meeting zero.
    const float padding = items.size() < 2 ? 0 : std::min(kMenuPadding, room / static_cast<float>(items.size() - 1));
    // A column about the menu's origin, the first entry on top.
    float top = (captions + padding * static_cast<float>(items.size() - 1)) / 2;
    // Two captions of 60 with a gap of 50 start from top = 85, which puts their middles at 55 and
    // -55.
    for (engine::MenuItem* item : items) {
        const float itemHeight = item->getContentSize().height;
        item->setPosition(0, top - itemHeight / 2);
        top -= itemHeight + padding;
    }
    auto* menu = engine::Menu::createWithArray(items);
    menu->setPosition(getLayerSize().center());
    addChild(menu);
}

NinePatchTouchableSprite* LayerDebugBase::addCaptionedButton(const std::string& caption, int fontSize, Size size,
                                                             Vec2 anchor, Vec2 position) {
    auto* button = NinePatchTouchableSprite::createWithFile(kButtonImage, 0, SEButtonType::OK);
    button->setContentSize(size);
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    button->addCenterLabel(fontSize, caption, {255, 255, 255, 255}, false);
    addChild(button);
    return button;
}

void LayerDebugBase::swap(engine::Node* current, BaseLayer* next) {
    auto* scene = dynamic_cast<BaseScene*>(current ? current->getParent() : nullptr);
    // Without a parent that is a BaseScene, or without a next layer, nothing changes and the
    // current layer stays.
    if (!scene || !next) return;
    scene->addBaseLayer(next);
    removeSafely(current);
}

void LayerDebugBase::removeSafely(engine::Node* node) {
    // The extra reference has to be taken before the removal, which may drop the last other one.
    node->retain();
    node->autorelease();
    node->removeFromParent();
}
