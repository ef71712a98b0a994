#include "UtilClasses/TextRules.h"

#include "UtilClasses/StrUtils.h"

namespace {

constexpr const char* kChecks[] = {"Length", "NgWords", "Emoji", "EmptyName"};

}  // namespace

bool TextRule::passesOver(const std::string& text) const {
    switch (unsent) {
        case Unsent::Empty: return text.empty();
        case Unsent::Blank: return StrUtils::isBlankString(text);
        case Unsent::Nothing: return false;
    }
    return false;
}

VariantMap TextRule::complaints(const std::string& text) const {
    VariantMap messages;
    StrUtils::inputValidate(text, messages, limit, lengthFormat, allowsSymbols, checksBlank);
    if (emptyComplaint) messages["EmptyName"] = text.empty() ? emptyComplaint : "";
    // The check of the text as typed only fills in what the lower-cased check found nothing for, so that an NG word in
    // capitals is still named as the list has it.
    if (checksAsTyped && getString(messages, "NgWords").empty()) {
        std::string word = StrUtils::checkNGWords(text);
        if (word.empty() && !allowsSymbols) word = StrUtils::checkSymbol(text);
        if (!word.empty()) messages["NgWords"] = "不正な文字列\"" + word + "\"が含まれています。";
    }
    return messages;
}

bool TextRule::fails(const VariantMap& complaints) {
    return std::ranges::any_of(kChecks, [&](const char* key) { return !getString(complaints, key).empty(); });
}
