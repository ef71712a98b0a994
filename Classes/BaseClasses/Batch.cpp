/*
 * Draws a badge from three stacked nodes: a background plate that is a child of the badge, with a
 * text label and a heart number as the plate's children. Everything shown is decided in `set`,
 * which `init` calls once the nodes exist; it picks the plate, sizes the badge to it and shows
 * either the label or the heart number.
 */
#include "BaseClasses/Batch.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/MakeWithInit.h"
#include "UtilClasses/FontUtils.h"

namespace {

constexpr int kFontSize = 24;
// Both the highest count with the two-digit plate and the cap on the label's text: 100 takes the
// triple-digit plate, while its label reads 99.
constexpr int kLargestCount = 99;
constexpr int kLargestHeartNumber = 5;

/// A single digit comes drawn on its plate, so that a badge costs one draw call.
bool isDrawnDigit(int value, bool isNumber) {
    return isNumber && value >= 1 && value <= 9;
}

std::string plateImage(int value, bool isNumber) {
    if (!isNumber) return "common/batch/common_batch_heart.png";
    if (isDrawnDigit(value, isNumber)) return engine::format("common/batch/common_batch_digit_%d.png", value);
    if (value < 10) return "common/batch/common_batch.png";
    if (value <= kLargestCount) return "common/batch/common_batch_double_digits.png";
    return "common/batch/common_batch_triple_digits.png";
}

std::string heartNumberImage(int value) {
    return engine::format("common/batch/common_batch_number_%d.png", value);
}

}  // namespace

void Batch::keepPictures() {
    // Each sample value reaches another branch of `plateImage`: the heart, the plain plate for 0,
    // then 99 and 100 for the two wider plates. A new branch there needs its sample here.
    std::vector<std::string> pictures = {plateImage(0, false), plateImage(0, true), plateImage(kLargestCount, true),
                                         plateImage(kLargestCount + 1, true)};
    for (int digit = 1; digit <= 9; ++digit) pictures.push_back(plateImage(digit, true));
    for (int number = 0; number <= kLargestHeartNumber; ++number) pictures.push_back(heartNumberImage(number));
    BaseSprite::keepDecoded(pictures);
}

Batch* Batch::create(int value, bool isNumber) {
    return makeWithInit<Batch>(value, isNumber);
}

bool Batch::init(int value, bool isNumber) {
    background_ = engine::Sprite::create();
    // A label without its font stays blank, which is better than a button without its badge.
    label_ = engine::make<engine::Label>();
    label_->setTTFConfig(FontUtils::getConfig(kFontSize, FontUtils::FontType::Bold));
    heartNumber_ = engine::Sprite::create();
    addChild(background_);
    background_->addChild(label_);
    background_->addChild(heartNumber_);
    set(value, isNumber);
    return true;
}

void Batch::set(int value, bool isNumber) {
    background_->setTexture(plateImage(value, isNumber));
    // Read after the texture is set, since the size comes from the new plate and both centerings
    // below depend on it.
    const Size size = background_->getContentSize();
    setContentSize(size);
    label_->setVisible(isNumber && !isDrawnDigit(value, isNumber));
    heartNumber_->setVisible(!isNumber);
    if (isNumber) {
        label_->setString(std::to_string(std::min(value, kLargestCount)));
        label_->setPosition(size.center());
    } else if (value <= kLargestHeartNumber) {
        heartNumber_->setTexture(heartNumberImage(value));
        heartNumber_->setPosition(size.center());
    }
}

void Batch::setColor(Color3B color) {
    label_->setColor(color);
    heartNumber_->setColor(color);
    background_->setColor(color);
}
