// The text and input tests of the Ostra bench.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/NumberLabel.h"
#include "Debug/LayerDebugOstra.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UnicodeData.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr int kFieldFontSize = 18;

/// The half-width form of each full-width katakana from ァ to ヶ; those without one take a neighbour's.
constexpr const char* kHalfWidthKatakana[] = {
    "ｧ",  "ｱ",  "ｨ",  "ｲ",  "ｩ",  "ｳ",  "ｪ",  "ｴ",  "ｫ", "ｵ",  "ｶ", "ｶﾞ", "ｷ",  "ｷﾞ", "ｸ",  "ｸﾞ", "ｹ", "ｹﾞ",
    "ｺ",  "ｺﾞ", "ｻ",  "ｻﾞ", "ｼ",  "ｼﾞ", "ｽ",  "ｽﾞ", "ｾ", "ｾﾞ", "ｿ", "ｿﾞ", "ﾀ",  "ﾀﾞ", "ﾁ",  "ﾁﾞ", "ｯ", "ﾂ",
    "ﾂﾞ", "ﾃ",  "ﾃﾞ", "ﾄ",  "ﾄﾞ", "ﾅ",  "ﾆ",  "ﾇ",  "ﾈ", "ﾉ",  "ﾊ", "ﾊﾞ", "ﾊﾟ", "ﾋ",  "ﾋﾞ", "ﾋﾟ", "ﾌ", "ﾌﾞ",
    "ﾌﾟ", "ﾍ",  "ﾍﾞ", "ﾍﾟ", "ﾎ",  "ﾎﾞ", "ﾎﾟ", "ﾏ",  "ﾐ", "ﾑ",  "ﾒ", "ﾓ",  "ｬ",  "ﾔ",  "ｭ",  "ﾕ",  "ｮ", "ﾖ",
    "ﾗ",  "ﾘ",  "ﾙ",  "ﾚ",  "ﾛ",  "ﾜ",  "ﾜ",  "ｲ",  "ｴ", "ｦ",  "ﾝ", "ｳﾞ", "ｶ",  "ｹ",
};

/// What tells one native field from the next: the time and the field's place, as the device's own ids begin.
std::string fieldIdText(const Rect& rect) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // For the rectangle 100, 300, 300, 300 this is 30000 + 90000 = 120000, and for 100, 600, 300,
    // 300 it is 150000. Two fields opened in the same millisecond at these places thus still get
    // different ids.
    const auto place = static_cast<long long>(rect.origin.x * rect.origin.y + rect.size.width * rect.size.height);
    return std::to_string(now.count() + place);
}

void addNumberColumn(engine::Node* bench, const std::array<int, 7>& values) {
    auto* layer =
        engine::LayerColor::create({0, 0, 255, 255}, bench->getContentSize().width, bench->getContentSize().height);
    for (std::size_t row = 0; row < values.size(); ++row) {
        NumberLabel* label = NumberLabel::create(values[row]);
        // The rows are 100 apart, so the seven values stand at heights from 200 to 800.
        label->setPosition(300, 200 + 100.0f * static_cast<float>(row));
        layer->addChild(label);
    }
    bench->addChild(layer);
}

}  // namespace

// The whole text must equal one entry of the table. "ｱ" and "ｶﾞ" match; "ｱｲ", a full-width "ア", a
// sound mark on its own and an empty text do not.
bool LayerDebugOstra::isWeirdJapanChar(std::string text) {
    return std::ranges::any_of(kHalfWidthKatakana, [&](const char* entry) { return text == entry; });
}

int LayerDebugOstra::strLength(const std::string& text) {
    if (text.empty()) {
        std::puts("str is not string");
        return 0;
    }
    int count = 0;
    // The lead byte alone decides the step. "abcd中国" has 4 + 6 = 10 bytes and gives 4 + 2 = 6. If
    // the last step goes past the end, the loop stops with that character counted.
    for (std::size_t place = 0; place < text.size(); ++count)
        place += static_cast<unsigned char>(text[place]) < 0x80 ? 1 : 3;
    return count;
}

void LayerDebugOstra::test__strLength() {
    const std::pair<char, const char*> samples[] = {{'a', "abcd"},    {'b', "abcd中国"}, {'c', "ab日本語cd"},
                                                    {'d', "a美しい"}, {'e', "あabcd"},   {'f', "アabc测试"}};
    // The counts logged for a to f are 4, 6, 7, 4, 5 and 6.
    for (const auto& [letter, sample] : samples) LOG("=========== %c %d", letter, strLength(sample));
}

// Reads two digits each for red, green and blue, without a leading sign: "FF8000" gives 255, 128
// and 0.
void LayerDebugOstra::converRGB(const std::string& text, int& r, int& g, int& b) {
    // Parts that are missing or no hexadecimal number read as 0.
    for (auto [value, start] : {std::pair{&r, 0}, {&g, 2}, {&b, 4}}) {
        // The length is checked first because substr throws when the start lies beyond the end of
        // the text.
        std::istringstream digits(text.size() > static_cast<std::size_t>(start) ? text.substr(start, 2) : "");
        *value = 0;
        // The read stops at the first character that is no hexadecimal digit, so "1G" gives 1,
        // while "G1" fails and gives 0.
        if (!(digits >> std::hex >> *value)) *value = 0;
        Print::log("LayerDebugOstra::converRGB / ========== %d", *value);
    }
}

std::string LayerDebugOstra::stringToHexString(const std::string& text) {
    std::string hex = "0x";
    // Without the cast, a byte from 0x80 up could be negative and print with leading f digits. "A"
    // gives 0x41 and "😄" gives 0xf09f9884; a byte below 0x10 adds a single digit, and an empty
    // text leaves just 0x.
    for (const char byte : text) hex += engine::format("%x", static_cast<unsigned char>(byte));
    return hex;
}

void LayerDebugOstra::printUnicode(std::uint32_t code) {
    // Five spaces, which the character's bytes overwrite from the left. A character of three bytes
    // is followed by the two spaces that remain, which keeps neighbours apart.
    char buffer[] = "     ";
    const std::string character = StrUtils::Unicode2UTF8(code);
    // The limit is five bytes, one less than the array, so that the closing zero survives for
    // printf.
    std::copy_n(character.begin(), std::min(character.size(), sizeof buffer - 1), buffer);
    std::printf("%s", buffer);
}

void LayerDebugOstra::printUnicdoe_0toF(std::uint32_t first) {
    std::printf("%x :: ", first);
    for (std::uint32_t code = first; code < first + 15; ++code) printUnicode(code);
    std::printf("\n");
}

// The end itself is not printed.
void LayerDebugOstra::printUnicdoe_range(std::uint32_t first, std::uint32_t end) {
    std::printf("【%x ~ %x】: \n", first, end);
    for (std::uint32_t code = first; code < end; ++code) {
        printUnicode(code);
        // Lines break after codes that end in hexadecimal F, not after every 16 characters. A
        // range from 0x3042 therefore has 14 characters on its first line.
        if (code % 16 == 15) std::printf("\n");
    }
}

void LayerDebugOstra::printUnicdoe_matrix(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                          std::uint16_t count) {
    // The smaller of the two bounds counts, so a count larger than the list does not read past its
    // end.
    for (std::size_t index = 0; index < std::min<std::size_t>(count, pairs.size()); ++index) {
        printUnicdoe_range(pairs[index].first, pairs[index].second);
        std::printf("\n\n");
    }
}

void LayerDebugOstra::notify(const std::string& text) {
    // Without a label the text is dropped, so a test that wants to show its result must call
    // init_notification.
    if (notificationLabel) notificationLabel->setString(text);
}

void LayerDebugOstra::demoEmojiCheck() {
    init_Textinput_1();
    init_Button_Left_Up();
    init_notification();
    // The button has to exist by now, hence the call to init_Button_Left_Up above. The field is
    // looked up at each tap and may be gone by then, in which case an empty text is checked.
    buttonLeftUp->setTouchEndCallback([this](Ref*) {
        const std::string text = textInput1 ? textInput1->getText() : "";
        notify(StrUtils::checkEmojiByRange(text).empty() ? "emoji not found" : "絵文字があります ! ");
    });
}

void LayerDebugOstra::demo_AsianCharaCounter() {
    init_Textinput_1();
    init_Button_Left_Up();
    buttonLeftUp->setString("文字width");
    init_notification();
    // The table is a member because the callback uses it long after this method has returned.
    // Running the test again replaces it.
    widthTable_ = std::make_unique<UnicodeData>();
    buttonLeftUp->setTouchEndCallback([this](Ref*) {
        const std::string text = textInput1 ? textInput1->getText() : "";
        notify("String width is: " + std::to_string(widthTable_->getNumberOfCharactersAsHalfWidthCharacter(text)));
    });
}

void LayerDebugOstra::demoSetText__GreyColor_bugfixed() {
    init_Textinput_1();
    init_Button_Left_Up();
    buttonLeftUp->setTouchEndCallback([](Ref*) {});
}

// The field is taken by reference, so the change is seen by the next tap and by the buttons that
// read the field. The first tap opens, the second removes, and the third opens a new field with
// its starting text.
void LayerDebugOstra::toggle(RefPtr<TextInput>& field, const std::function<TextInput*()>& open) {
    if (field) {
        // The field is told to remove itself before the reference is dropped; clearing the
        // reference is what makes the next tap open one.
        field->remove();
        field = nullptr;
    } else {
        field = open();
    }
}

void LayerDebugOstra::emojiTest() {
    addSmallButton("入力", {0, 800}, [this] {
        toggle(textInput1, [] {
            return TextInput::create({100, 500, 300, 300}, "君は😄入力だ", "ここに名前を入力して下さい...",
                                     kFieldFontSize, kRed, engine::TextHAlignment::Left, true, false);
        });
    });
    addSmallButton(
        "絵文字", {0, 600},
        [this] {
            // This test looks emoji up by list, where demoEmojiCheck goes by range. An empty
            // result counts as none found; otherwise the message shows what was found, followed by
            // its bytes in hexadecimal.
            const std::string emoji = StrUtils::checkEmojiByList(textInput1 ? textInput1->getText() : "");
            notify(emoji.empty() ? "絵文字ない。" : "絵文字found: " + emoji + stringToHexString(emoji));
        },
        false);
    addSmallButton(
        "NG", {0, 400},
        [this] {
            const std::string word = StrUtils::checkNGWords(textInput1 ? textInput1->getText() : "");
            notify(word.empty() ? "NG word ない。" : "NG word found: " + word);
        },
        false);
    init_notification();
    // The label can be moved only once init_notification has run. The callbacks above need it no
    // earlier, as they run on a tap.
    notificationLabel->setPosition(320, 200);
}

void LayerDebugOstra::demoNGWord() {
    // The sentence is fixed and the result goes to the log, so no field, label or bench is needed.
    const std::string word = StrUtils::checkNGWords("Hello, this sentence says バカ and then アホ in Japanese.");
    if (!word.empty()) {
        Print::log("LayerDebugOstra::demoNGWord / ================ NG check: ダメです！！　悪いです. %s", word.c_str());
    } else {
        Print::log("LayerDebugOstra::demoNGWord / ================ NG check: it is OK.");
    }
}

void LayerDebugOstra::demoWrap() {
    // The two fields differ in the last argument of create, and wrapping is also switched off
    // explicitly on this one.
    textInput1 = TextInput::create({100, 300, 300, 300}, "", "Wrap NOT allowed", kFieldFontSize, kRed,
                                   engine::TextHAlignment::Left, true, false);
    textInput1->setWrapEnabled(false);
    textInput2 = TextInput::create({100, 700, 300, 300}, "", "Wrap allowed", kFieldFontSize, kRed,
                                   engine::TextHAlignment::Left, true, true);
}

void LayerDebugOstra::ioInputBox() {
    addSmallButton("I/O", {0, 400}, [this] {
        toggle(textInput1, [] {
            const Rect rect{100, 300, 300, 300};
            // The generated id stands in the argument where emojiTest passes its prompt.
            return TextInput::create(rect, "您输入了", fieldIdText(rect), kFieldFontSize, kRed,
                                     engine::TextHAlignment::Left, false, false);
        });
    });
}

void LayerDebugOstra::getInputBoxString() {
    addSmallButton(
        "Copy1", {0, 300},
        [this] {
            // The text pointer is used only within this call, so it stays valid even if getText
            // returns a temporary string.
            Print::log("LayerDebugOstra::getInputBoxString / %s", textInput1 ? textInput1->getText().c_str() : "");
        },
        false);
}

void LayerDebugOstra::ioInputBox2222() {
    addSmallButton("I/O", {0, 800}, [this] {
        toggle(textInput2, [] {
            // This field starts at height 600, where the first one ends, so both can be open
            // together. They sit in separate members and are toggled independently.
            const Rect rect{100, 600, 300, 300};
            return TextInput::create(rect, "君は　You've input me.", fieldIdText(rect), kFieldFontSize, kYellow,
                                     engine::TextHAlignment::Left, true, false);
        });
    });
}

void LayerDebugOstra::getInputBoxString2222() {
    addSmallButton(
        "Copy2", {0, 700},
        [this] {
            Print::log("LayerDebugOstra::getInputBoxString2222 / %s", textInput2 ? textInput2->getText().c_str() : "");
        },
        false);
}

void LayerDebugOstra::demo_number_comma_seperated() {
    // The samples cover zero and lengths of one, three, four, five, six and seven digits, so they
    // include numbers on both sides of each thousands boundary up to a million.
    addNumberColumn(this, {1, 0, 1234, 12345, 123456, 1234567, 123});
}

void LayerDebugOstra::demo_number_comma_seperated_neg() {
    addNumberColumn(this, {-1, 0, -1234, -12345, -123456, -1234567, -123});
}
