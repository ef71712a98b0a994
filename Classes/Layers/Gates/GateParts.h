#pragma once

// The small moves with which the gates put themselves together.

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "Models/Stores.h"
#include "UtilClasses/Prelude.h"
#include "layouts/gates/gates.h"

class AppealImageModel;
class KRTButton;
class UserModel;

namespace gate {

using engine::Node;

/// The route of the pretty queen and that of the royal queen, by the numbers in their pictures' names.
enum class Route { None = 0, A = 1, B = 2 };
enum class Ending { Normal, Secret, SecretMax };
inline constexpr Ending kEndings[] = {Ending::Normal, Ending::Secret, Ending::SecretMax};

using stores::user;
Route currentRoute();
/// "プリティクイーン" or "ロイヤルクイーン"; empty without a route.
std::string queenName(Route route);
bool isCleared(Route route, Ending ending);
/// The badge of an ending with the current partner.
std::string endingPicture(Route route, Ending ending, bool isOn);
/// The first picture of the appeal that the story's last answer named, or null.
const AppealImageModel* findAppeal(int position, int group);

BaseSprite* addPicture(Node* parent, const std::string& path, Vec2 position, Vec2 anchorPoint = anchor::kMiddle);
KRTButton* addButton(Node* parent, const std::string& path, Vec2 position, Vec2 anchorPoint,
                     std::function<void()> action);
/// Builds a layout of `layout::gates`, such as `layout::gates::ClearStatus::kPath`.
Node* addLayout(Node* parent, const std::string& path, VariantList placeholders, Vec2 position,
                Vec2 anchorPoint = anchor::kMiddle);
/// Puts two parts of a layout against either side of a third, `gap` away from it.
void flank(Node* layout, int leftTag, int middleTag, int rightTag, float gap);

}  // namespace gate
