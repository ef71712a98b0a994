#pragma once

class AvatarAPIModel;
class CombinedSaleModelManager;
class GachaDataManager;
class ItemModelManager;
class MessageModelManager;
class MiniGameModelManager;
class ScenarioEventModelManager;
class StoryAPIModel;
class UserModel;

/// The stores that screens read most, each reached here rather than by a shortcut of its own in every file that reads
/// it: `stores::user()->getGold()`.
namespace stores {

UserModel* user();
bool isTutorialFinished();
int gold();
AvatarAPIModel* avatars();
CombinedSaleModelManager* combinedSales();
GachaDataManager* gachas();
ItemModelManager* items();
MessageModelManager* messages();
MiniGameModelManager* miniGames();
ScenarioEventModelManager* scenarioEvents();
StoryAPIModel* story();

}  // namespace stores
