/*
 * Shows the prizes of an event gacha as stacked sections of paged thumbnails inside a vertical
 * scroll view, and opens a detail popup for a tapped one. The list is built in one pass: each
 * section takes a height, adds its parts there and returns the height for the next, and the last
 * height becomes the size of the content. Thumbnails and the album button share one visible
 * rectangle, which has to be known before the list is made. Taps lead through the two handlers,
 * for pieces and for count bonuses, into one method that picks the popup by what the prize
 * consists of.
 */
#include "Layers/Gacha/LayerEventGachaRareItemList.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/EventGachaScreen.h"
#include "Layers/Gacha/GachaRewardRows.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/ScrollView.h"
#include "layouts/gacha/event.h"
#include "layouts/gacha/places.h"

namespace {

using Page = layout::gacha::RewardListPage;
using Sheet = layout::gacha::RewardList;
using List = layout::gacha::RewardListContent;
using Section = layout::gacha::RewardListSection;

using Both = json::event_gacha::EventGachaRareItem1;
using PresentOnly = json::event_gacha::EventGachaRareItem2;
using StoryOnly = json::event_gacha::EventGachaRareItem3;

// Has to match the number of spots in createPageView, where the slot on a page indexes the array
// of spots. A larger value without a further spot would read past its end.
constexpr int kPerPage = 3;
constexpr char kGoldFrame[] = "common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_25.png";
constexpr char kBonusLabel[] = "event_gacha/item_list/event_gacha_item_list_label_frequency.png";

// The look of one section. The position in the table below is the numeric value of the panel type,
// and also decides the order in which the sections are stacked, so entries can't be reordered on
// their own.
struct PanelSection {
    const char* frame;
    const char* label;
};

/// The frame and label of each type of piece, 0 to 4.
constexpr PanelSection kPanelSections[] = {
    {kGoldFrame, "event_gacha/item_list/event_gacha_item_list_label_item.png"},
    {kGoldFrame, "event_gacha/item_list/event_gacha_item_list_label_normal.png"},
    {"common/nine_patch/nine_patch_background/nine_patch_background_white_2_round_25.png",
     "event_gacha/item_list/event_gacha_item_list_label_rare.png"},
    {"common/nine_patch/nine_patch_background/nine_patch_background_white_2_round_25.png",
     "event_gacha/item_list/event_gacha_item_list_label_rare_plus.png"},
    {"common/nine_patch/nine_patch_background/nine_patch_background_pink_1_round_25.png",
     "event_gacha/item_list/event_gacha_item_list_label_premier.png"},
};

// A type outside the table gives an empty label instead of reading past its end. Pieces of such a
// type get no section either, since the list is built from the same table.
std::string labelOf(GachaRareItemRarity type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < std::ssize(kPanelSections) ? kPanelSections[index].label : "";
}

/// The size of a page of a section's prizes, as its plate holds it.
Size sectionPageSize() {
    // Resolves the spots in two steps, first the plate and then the pages within a plate of that
    // size. This gives the page size from the layout alone, before any plate exists.
    const Size plate = spotRect(Section::kPath, Section::kPlate, {}).size;
    return spotRect(Section::kPath, Section::kPages, {{}, plate}).size;
}

}  // namespace

bool LayerEventGachaRareItemList::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    // The arguments were moved into the base class above, so the id is read back through
    // getArguments().
    setEventGachaModel(ModelManager::getInstance()->getGachaDataManager()->getEventGachaModelByGachaID(
        getInt(getArguments(), "GachaID")));
    setCommonLayerConfig(kCommonFrame);
    setBackground(EventGachaScreen::recordPath(gacha_->getBackgroundImage()));

    BaseSprite* frame = place(
        this, BaseSprite::create("event_gacha/item_list/event_gacha_item_list_background_rare_items.png", true), {});
    auto* back = place(this, KRTButton::create("event_gacha/result/event_gacha_result_button_top.png"), {});
    // The frame has to stand in its place before its bounding box is read below, or the visible
    // rectangle would be taken from the wrong position.
    arrange(Sheet::kPath, {{Sheet::kFrame, frame}, {Sheet::kBack, back}}, getContentRect());
    const Rect box = frame->getBoundingBox();
    const Rect view = spotRect(Sheet::kPath, Sheet::kView, {{}, box.size});
    // The view spot is relative to the frame, so the frame's origin is added: a frame at (20, 100)
    // with the view at (10, 30) gives an origin of (30, 130). It is set before the list is made
    // because every button in the list takes it when it is created.
    visibleRect_ = {box.origin + view.origin, view.size};
    Node* list = makeListContent(view.size.width);
    auto* scroll = CustomScrollView::create(view.size, list->getContentSize(), list, false);
    place(frame, scroll, view.origin, anchor::kBottomLeft);
    // Opens the list at its top. Heights grow upwards, so a list 2000 high in a view of 800 is
    // shifted by -1200; one of only 500 is shifted by 300 and so hangs from the top edge instead
    // of lying at the bottom.
    scroll->getScrollowView()->setContentOffset({0, view.size.height - list->getContentSize().height});
    arrange(Sheet::kPath,
            {{Sheet::kRibbon,
              place(frame, BaseSprite::create("event_gacha/item_list/event_gacha_item_list_label_item_list.png", true),
                    {})}});
    // The way back makes the gacha's top anew from the id alone, so nothing else has to be handed
    // over.
    onTap(back, [this] { replaceLayer(LayerType::EventGacha, VariantMap{{"GachaID", gacha_->getGachaID()}}); });
    return true;
}

// Stacks the list from the bottom up, passing the running height `y` from part to part: the album
// button, the count bonuses, the pieces by rising type, and the hint at the top. The height of the
// content is unknown until the end, so it starts at 0 and is set last.
engine::Node* LayerEventGachaRareItemList::makeListContent(float width) {
    auto* content = engine::make<engine::Layer>();
    content->setContentSize({width, 0});
    auto* read =
        place(content, KRTButton::create("event_gacha/item_list/event_gacha_item_list_button_read_story.png"), {});
    // Touches count only where the list shows, so a button scrolled out of the frame can't be hit
    // there. Not swallowing them lets a drag that begins on the button still move the list.
    read->setEffectiveRect(visibleRect_);
    read->setSwallow(false);
    onTap(read, [this] { pushLayer(LayerType::AlbumTop); });

    // A bare node that is never added to the screen. The layout moves it, and its position then
    // tells where the first section starts; `next` and `end` further on serve the same way.
    const RefPtr<Node> sections = engine::Node::create();
    arrange(List::kPath, {{List::kRead, read}, {List::kSections, sections.get()}});
    float y = sections->getPositionY();
    if (const auto bonuses = gacha_->getGachaFrequencyBonuses(); !bonuses.empty())
        y = addSection(content, y, kGoldFrame, kBonusLabel, createPageViewByGachaFrequencyBonusModels(bonuses));
    for (int type = 0; type < std::ssize(kPanelSections); ++type) {
        RefList<GachaPanelModel> panels;
        // Picks the pieces of one type in the gacha's own order. A type without pieces is skipped
        // before addSection, so it takes up no height.
        std::ranges::copy_if(gacha_->getGachaPanels(), std::back_inserter(panels),
                             [type](const auto& panel) { return static_cast<int>(panel->getPanelType()) == type; });
        if (panels.empty()) continue;
        y = addSection(content, y, kPanelSections[type].frame, kPanelSections[type].label,
                       createPageViewByGachaPanelModels(panels));
    }
    auto* hint =
        BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), "気になる特典をタップしてね♪");
    hint->setColor(FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
    place(content, hint, {});
    const RefPtr<Node> end = engine::Node::create();
    // The hint and the end marker are placed relative to the top of the last section, by a rect of
    // no height at `y`. If there was no section, `y` is still the start taken from the layout.
    arrange(List::kPath, {{List::kHint, hint}, {List::kEnd, end.get()}}, {0, y, width, 0});
    content->setContentSize({width, end->getPositionY()});
    return content;
}

float LayerEventGachaRareItemList::addSection(Node* content, float y, const std::string& frame,
                                              const std::string& label, Node* pages) {
    // Each section stacks on the one before: its parts stand on a row of the list's width at `y`.
    auto* plate = place(content, engine::NinePatch::create(frame), {});
    BaseSprite* title = place(content, BaseSprite::create(label, true), {});
    const RefPtr<Node> next = engine::Node::create();
    arrange(Section::kPath, {{Section::kPlate, plate}, {Section::kTitle, title}, {Section::kNext, next.get()}},
            {0, y, content->getContentSize().width, 0});
    // Done after the arrange above, so that the pages are centred by the size the plate has in its
    // final layout.
    place(plate, pages, spotRect(Section::kPath, Section::kPages, {{}, plate->getContentSize()}).center());
    return next->getPositionY();
}

// The maker refers to the caller's list, which is enough because createPageView calls it before
// returning. The tap action lives on with the button, so it holds its own reference to the bonus.
CustomPageView* LayerEventGachaRareItemList::createPageViewByGachaFrequencyBonusModels(
    const RefList<GachaFrequencyBonusModel>& bonuses) {
    return createPageView(bonuses.size(), [this, &bonuses](std::size_t index) {
        RefPtr<GachaFrequencyBonusModel> bonus = bonuses[index];
        // A bonus counts as won from the draw that reaches its count: one at 10 has no mark after
        // 9 draws and gets it with the tenth.
        const bool isWon = gacha_->getGachaExecutionCount() >= bonus->getFrequencyBonusCount();
        return makeThumbnail(EventGachaScreen::recordPath(bonus->getThumbnailImage()), isWon,
                             [this, bonus] { didTapFrequenctBonusBtn(*bonus); });
    });
}

// Works as the bonuses do, but a piece is marked as won as soon as at least one of it is held.
CustomPageView* LayerEventGachaRareItemList::createPageViewByGachaPanelModels(const RefList<GachaPanelModel>& panels) {
    return createPageView(panels.size(), [this, &panels](std::size_t index) {
        RefPtr<GachaPanelModel> panel = panels[index];
        return makeThumbnail("specialgacha/thumbnail/panel/" + panel->getPanelThumbnailImage(),
                             panel->getPanelCount() > 0, [this, panel] { didTapRareItemBtn(*panel); });
    });
}

// Builds all pages at once and keeps nothing of `make`. With 7 prizes, `first` runs 0, 3, 6 and
// gives pages of 3, 3 and 1; the last page fills its left spot and leaves the others free.
CustomPageView* LayerEventGachaRareItemList::createPageView(std::size_t count,
                                                            const std::function<Node*(std::size_t)>& make) {
    engine::Node::Children pages;
    const Size pageSize = sectionPageSize();
    for (std::size_t first = 0; first < count; first += kPerPage) {
        Node* page = gacha_rows::makePage(pageSize);
        constexpr int kSpots[] = {Page::kLeft, Page::kMiddle, Page::kRight};
        for (std::size_t slot = 0; slot < kPerPage && first + slot < count; ++slot)
            arrange(Page::kPath, {{kSpots[slot], place(page, make(first + slot), {})}});
        pages.push_back(page);
    }
    CustomPageView* view = gacha_rows::makePageView(pageSize, pages);
    view->setArrorwsScale(0.5f);
    // The page view sits inside the scrolling list, so it lets touches through for the list to be
    // dragged from a section.
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    return view;
}

engine::Node* LayerEventGachaRareItemList::makeThumbnail(const std::string& image, bool isWon,
                                                         std::function<void()> action) {
    auto* button = KRTButton::create(image);
    button->setEffectiveRect(visibleRect_);
    button->setSwallow(false);
    onTap(button, std::move(action));
    const float standing = spotRect(Page::kPath, Page::kThumbnail, {}).size.height;
    // Scales by height and keeps the proportions: a picture 200 high for a spot of 150 gets 0.75.
    // A picture without height keeps its scale, which avoids a division by zero.
    if (const float height = button->getContentSize().height; height > 0) button->setScale(standing / height);
    if (isWon) {
        // The mark is a child of the button, so it shrinks with it. Its place is therefore given
        // in the button's unscaled size, at the top left corner.
        place(button, BaseSprite::create("event_gacha/item_list/event_gacha_item_list_icon_get.png", true),
              {0, button->getContentSize().height}, anchor::kTopLeft);
    }
    return button;
}

// A piece may stand for several rewards, tied to it by the panel id, so all are looked through. A
// present and a story from different rewards are shown together; of several of one kind the last
// one counts, and a reward that has both counts as a present.
void LayerEventGachaRareItemList::didTapRareItemBtn(const GachaPanelModel& panel) {
    const PresentModel* present = nullptr;
    std::string storyImage;
    for (const GachaRareItemModel* reward : gacha_->getGachaRareItems()) {
        if (reward->getPanelID() != panel.getPanelId()) continue;
        if (reward->getPresent()) {
            present = reward->getPresent();
        } else if (reward->getAlbumStory()) {
            storyImage = EventGachaScreen::recordPath(reward->getSpecialStoryImage());
        }
    }
    showDetail(labelOf(panel.getPanelType()), present, storyImage);
}

void LayerEventGachaRareItemList::didTapFrequenctBonusBtn(const GachaFrequencyBonusModel& bonus) {
    showDetail(kBonusLabel, bonus.getPresent(), "");
}

// Chooses between three popup layouts: present with story, present alone, and story alone.
void LayerEventGachaRareItemList::showDetail(const std::string& label, const PresentModel* present,
                                             const std::string& storyImage) {
    const BaseItemModel* item = present ? present->getItem() : nullptr;
    // A piece without a prize, or a bonus whose present is unknown, has nothing to show.
    if (!item && storyImage.empty()) return;
    // The layouts take these texts by position, so an item fills exactly four places. An avatar
    // item gives label, name, charm and description; any other gives label, name, description and
    // an empty text. The story picture, if there is one, is thus the fifth in both cases.
    VariantList texts;
    if (item) {
        texts = {label, item->getName()};
        if (const auto* avatar = dynamic_cast<const AvatarItemModel*>(item)) {
            texts.emplace_back(engine::format("魅力値 %d", avatar->getCharm()));
            texts.emplace_back(avatar->getDescription());
        } else {
            texts.emplace_back(gacha_rows::descriptionOf(item));
            texts.emplace_back("");
        }
    }
    Node* body = nullptr;
    Popup* popup = nullptr;
    if (item && !storyImage.empty()) {
        texts.emplace_back(storyImage);
        popup = Popup::createTemplateFor<Both>("");
        body = UIGenerator::create(Both::kPath, withPlaceholders(texts));
    } else if (item) {
        popup = Popup::createTemplateFor<PresentOnly>("");
        body = UIGenerator::create(PresentOnly::kPath, withPlaceholders(texts));
    } else {
        popup = Popup::createTemplateFor<StoryOnly>("");
        // This layout has places for two texts only, as there is no item to name or describe.
        body = UIGenerator::create(StoryOnly::kPath, withPlaceholders({label, storyImage}));
    }
    if (!popup) return;
    if (body) {
        if (item) {
            // The code below looks for the thumbnail's spot by one tag in either layout, so a
            // layout change that gives them different tags has to stop the build.
            static_assert(Both::kIcon == PresentOnly::kIcon);
            BaseSprite* thumbnail = item->getThumbnailImage();
            const Node* spot = findByTag(body, Both::kIcon);
            // Fits the thumbnail to the height of its spot before it is put there. If the spot is
            // not found or the picture has no height, the scale stays as it is.
            if (const float height = thumbnail->getContentSize().height; spot && height > 0)
                thumbnail->setScale(spot->getContentSize().height / height);
            putInPlace(body, Both::kIcon, thumbnail);
        }
        popup->addPart(body);
    }
    popup->show();
}
