#include "Layers/Friend/FriendMessageRule.h"

#include "UtilClasses/StrUtils.h"

namespace friend_message {
namespace {

constexpr char kLengthFormat[] = "文字数上限を超えています。\n全角%d文字までです";
constexpr char kEmojiMessage[] = "絵文字は入力できません。";
constexpr const char* kChecks[] = {"Length", "NgWords", "Emoji", "EmptyName"};

std::string ngSentence(const std::string& word) {
    return word.empty() ? "" : "不正な文字列\"" + word + "\"が含まれています。";
}

}  // namespace

VariantMap inputErrors(const std::string& text) {
    VariantMap messages;
    StrUtils::inputValidate(text, messages, kLimit, kLengthFormat, false, false);
    messages["EmptyName"] = text.empty() ? "入力してください。" : "";
    // The check of the text as typed only fills in what the lower-cased check found nothing for, so that an NG word in
    // capitals is still named.
    if (getString(messages, "NgWords").empty()) {
        std::string word = StrUtils::checkNGWords(text);
        if (word.empty()) word = StrUtils::checkSymbol(text);
        messages["NgWords"] = ngSentence(word);
    }
    messages["Emoji"] = StrUtils::checkEmojiByRange(text).empty() ? getString(messages, "Emoji") : kEmojiMessage;
    return messages;
}

bool fails(const VariantMap& errors) {
    return std::ranges::any_of(kChecks, [&](const char* key) { return !getString(errors, key).empty(); });
}

}  // namespace friend_message
