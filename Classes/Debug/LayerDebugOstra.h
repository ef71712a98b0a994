#pragma once

#include "BaseClasses/Invitation.h"
#include "BaseClasses/PopupDelegate.h"
#include "Debug/LayerDebugBase.h"

class NinePatchTouchableSprite;
namespace engine {
class Label;
}
class Popup;
class TextInput;
class UIGenerator;
class UnicodeData;
class WebView;

/// A bench of the game's popups, widgets and text checks, each shown with sample values. It opens on the player's
/// event status; every other test is called by a developer, who points `init` or a button at it. None asks the server
/// anything. The text tests are in LayerDebugOstraText.cpp, the sharing, web and layout tests in
/// LayerDebugOstraShare.cpp.
class LayerDebugOstra : public LayerDebugBase, public PopupDelegate {
public:
    /// The layout that the layout browser shows, and its next button.
    static constexpr int kBrowsedLayoutTag = 74444;
    static constexpr int kBrowserButtonTag = 7890;

    static LayerDebugOstra* create() { return engine::make<LayerDebugOstra>(); }
    LayerDebugOstra();
    ~LayerDebugOstra() override;

    bool init() override;
    void onEnterTransitionDidFinish() override { LayerDebugBase::onEnterTransitionDidFinish(); }
    void init_bg();

    // Shared widgets.
    void init_Button_Left_Up();
    void init_Button_Right_Up();
    void init_notification();
    void init_Textinput_1();
    void init_Textinput_2();

    // Popups and layouts.
    void popup_event_gacha1();
    void popup_event_gacha2();
    void popup_event_gacha3();
    void demo_Draw_Popup_Aisatsu_Done();
    void popup_friend_put_into_blacklist();
    Popup* popupToDo();
    void chara_change_refused1();
    void eventStill_obtained();
    void specialStory_obtained();
    void item_purchase_popup_0711_1030();
    void test_shop_item_selected();
    void test_gacha_popup();
    UIGenerator* genResizableX();
    void demo_cell_minigame_history();
    void demoShaderSprite();
    void changeBF();
    /// Sample entries of the item-use popup, which it does not show.
    VariantList item_use_2();
    void demo_menu__item_use_popup_x8();

    void popupWillRemove(Popup* popup) override;
    void popupRemoved(Popup* popup) override;
    void popupShown(Popup* popup) override;

    // Text and input.
    /// Whether the text is one half-width katakana, with its sound mark if it has one.
    static bool isWeirdJapanChar(std::string text);
    /// Counts a byte below 0x80 as a character, and any other as the start of one of three bytes.
    static int strLength(const std::string& text);
    static void test__strLength();
    static void converRGB(const std::string& text, int& r, int& g, int& b);
    static std::string stringToHexString(const std::string& text);
    static void printUnicode(std::uint32_t code);
    static void printUnicdoe_0toF(std::uint32_t first);
    static void printUnicdoe_range(std::uint32_t first, std::uint32_t end);
    static void printUnicdoe_matrix(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                    std::uint16_t count);
    void demoEmojiCheck();
    void demo_AsianCharaCounter();
    void demoSetText__GreyColor_bugfixed();
    void emojiTest();
    static void demoNGWord();
    void demoWrap();
    void ioInputBox();
    void getInputBoxString();
    void ioInputBox2222();
    void getInputBoxString2222();
    void demo_number_comma_seperated();
    void demo_number_comma_seperated_neg();

    // Sharing, web views, layouts.
    static void inviatationString();
    void iniviteLINE();
    void iniviteMail();
    void iniviteTwitter();
    void iOSWebView();
    void androidWebViewTestOpen();
    void androidWebViewTestClose();
    void androidWebViewTestOpen2();
    void androidWebViewTestClose2();
    void close(float seconds);
    void androidWebView();
    void initJSONArray();
    void JSON_9patch();
    void JSON_9patch_genDebugBar();
    void JSON_9patch_genTextInput();
    void demoVibrition();
    void demoScrollableTextView();

    const std::vector<std::string>& getLayoutPaths() const { return layoutPaths; }
    int getLayoutIndex() const { return layoutIndex; }
    WebView* getWebView(int number) const { return number == 1 ? webView1.get() : webView2.get(); }
    engine::Label* getNotificationLabel() const { return notificationLabel; }
    TextInput* getTextInput(int number) const { return number == 1 ? textInput1.get() : textInput2.get(); }

private:
    /// A 100x60 button with a caption; it swallows touches unless told otherwise.
    NinePatchTouchableSprite* addSmallButton(const std::string& caption, Vec2 position, std::function<void()> tap,
                                             bool swallows = true);
    void notify(const std::string& text);
    /// Opens a field into `field`, or removes the one that is open.
    static void toggle(RefPtr<TextInput>& field, const std::function<TextInput*()>& open);
    void showNextLayout();
    void openWebView(RefPtr<WebView>& view, const std::string& url, const Rect& rect);
    static void closeWebView(RefPtr<WebView>& view);

    Rect popupInputRect;
    int visibleHeight = 0;
    int visibleWidth = 0;
    RefPtr<TextInput> textInput1;
    RefPtr<TextInput> textInput2;
    RefPtr<WebView> webView1;
    RefPtr<WebView> webView2;
    RefPtr<WebView> fullScreenWebView_;
    Invitation invitation;
    std::vector<std::string> layoutPaths;
    engine::Label* layoutPathLabel = nullptr;
    const std::string* currentLayoutPath = nullptr;
    int layoutIndex = 0;
    engine::Label* notificationLabel = nullptr;
    std::unique_ptr<UnicodeData> widthTable_;
    NinePatchTouchableSprite* buttonLeftUp = nullptr;
    NinePatchTouchableSprite* buttonRightUp = nullptr;
};
