/*
 * Builds the entry screen of one event gacha. The base class's start resolves the gacha and sets
 * up what the event screens share; this code then places its own parts at no particular spot and
 * lets one layout pass move them to their places. The appeal pages are made on demand through a
 * callback, the notice opens as a popup, and the prize list replaces this screen, handing over the
 * gacha's id so that the list can come back here. A story flash is tried each time the screen
 * comes in.
 */
#include "Layers/Gacha/LayerEventGacha.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/ScrollableTextView.h"
#include "Layers/Gacha/GachaRewardRows.h"
#include "Layers/StoryFlow/EntryFlashStory.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/gacha/places.h"

namespace {

using Top = layout::gacha::EventTop;

constexpr float kAutoTurnSeconds = 5;

}  // namespace

// Mirrors what initWithArguments puts on the screen first: the background, the main picture and
// the first appeal page. Later appeal pictures are left out because their pages are made as they
// may be seen. An unknown id gives an empty list. A change to the pictures shown at the start
// belongs here too.
std::vector<std::string> LayerEventGacha::picturesAtOpen(const VariantMap& arguments) {
    const auto* gacha =
        ModelManager::getInstance()->getGachaDataManager()->getEventGachaModelByGachaID(getInt(arguments, "GachaID"));
    if (!gacha) return {};
    std::vector<std::string> pictures = {recordPath(gacha->getBackgroundImage()), recordPath(gacha->getGachaImage())};
    if (const auto appeals = gacha->getGachaAppealImages(); !appeals.empty())
        pictures.push_back(recordPath(appeals[0]));
    return pictures;
}

bool LayerEventGacha::initWithArguments(VariantMap arguments, Navigator* scene) {
    // This has to succeed before the gacha model is dereferenced below. The arguments are moved
    // away here, so later code takes the id from getGachaID().
    if (!initEventGachaScreen(std::move(arguments), scene, kShortagePopupTag,
                              layout::gacha::EventGachaParts::kNarrator))
        return false;
    const EventGachaModel& gacha = *getEventGachaModel();
    Node* pages = place(this, makeAppealPages(), {});
    BaseSprite* image = place(this, recordSprite(gacha.getGachaImage()), {});
    // The title is a child of the picture, so it is arranged apart from the screen's other parts
    // and without the content rect. Without a label the screen simply has no title.
    if (auto* title = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), titleText(gacha))) {
        title->setTextColor(CommonUtility::getColor4B(gacha.getGachaTextColor()));
        arrange(Top::kPath, {{Top::kTitle, place(image, title, {})}});
    }
    BaseSprite* plate = place(this, makePlate(), {});
    Node* draw = place(this, makeDrawButton(), {});
    KRTButton* notice = place(
        this, makeButton("event_gacha/top/event_gacha_top_button_attention.png", [this] { showAttentionPopup(); }), {});
    KRTButton* list =
        place(this,
              makeButton("event_gacha/top/event_gacha_top_button_item_list.png",
                         [this] {
                             replaceLayer(LayerType::EventGachaRareItemList, VariantMap{{"GachaID", getGachaID()}});
                         }),
              {});
    const auto [medal, sale] = placeMedalButtons();
    arrange(Top::kPath,
            {{Top::kPages, pages},
             {Top::kPicture, image},
             {Top::kPlate, plate},
             {Top::kDraw, draw},
             {Top::kNotice, notice},
             {Top::kList, list},
             {Top::kMedal, medal},
             {Top::kSale, sale}},
            getContentRect());
    return true;
}

engine::Node* LayerEventGacha::makeAppealPages() {
    // A page's picture is decoded only when the page may be seen.
    std::vector<std::string> names = getEventGachaModel()->getGachaAppealImages();
    // Counted before the lambda below moves the names into itself; after that the local list can
    // no longer be relied on.
    const int count = static_cast<int>(names.size());
    using Parts = layout::gacha::EventGachaParts;
    const Size pageSize = spotRect(Parts::kPath, Parts::kAppealPage, {}).size;
    // The page view may call this long after the method has returned, so the lambda owns its list
    // of names and copies the page size instead of referring to locals.
    CustomPageView* view =
        gacha_rows::makePageView(pageSize, count, [this, pageSize, names = std::move(names)](int index) {
            Node* page = gacha_rows::makePage(pageSize);
            place(page, recordSprite(names[index]), {0, 0}, anchor::kBottomLeft);
            return page;
        });
    // Both take effect only with more than two pages.
    if (KRTPageView* inner = view->getPageView()) inner->setAutoScroll(kAutoTurnSeconds);
    view->setPageViewInfiniteLoop();
    return view;
}

void LayerEventGacha::showAttentionPopup() {
    using Notes = layout::gacha::EventGachaNotes;
    const std::string title = "注意事項";
    EasyPopup* popup = EasyPopup::createByTemplate(Popup::templateHeight(Notes::kSize, title), title);
    if (!popup) return;
    // The notice marks its line breaks as "<br>", which the text view would not break at, so
    // "A<br>B" is turned into two lines.
    const std::string text = CommonUtility::getReplaceString(getEventGachaModel()->getGachaNotice(), "<br>", "\n");
    popup->addPart(ScrollableTextView::create(text, spotRect(Notes::kPath, Notes::kText, {}), 33));
    popup->show();
}

// Plays the flash on arrival and not on leaving, so going to the prize list does not set it off,
// while coming back does.
void LayerEventGacha::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) playEntryFlash();
}

void LayerEventGacha::playEntryFlash() {
    playPlacedEntryFlash(this, EntryFlashModelManager::EntryFlashType::Gacha, getGachaID());
}
