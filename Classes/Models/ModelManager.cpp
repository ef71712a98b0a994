#include "Models/ModelManager.h"

#include "Models/AnswerDispatch.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Device/DeviceModelManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/Model.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"

namespace {
ModelManager* instance = nullptr;
AnswerDispatch dispatch;
}  // namespace

ModelManager* ModelManager::getInstance() {
    if (!instance) {
        instance = new ModelManager;
        instance->getUserModel();
        KRTHttpClientApi::setAnswerStore(&dispatch);
    }
    return instance;
}

void ModelManager::destroyInstance() {
    delete std::exchange(instance, nullptr);
}

void ModelManager::createTable() {
    Model::createTable();
}

void ModelManager::initTable() {
    DBHelper::deleteDatabase(Model::kDatabase);
    createTable();
}

#define HOLDS(Class)                    \
    Class* ModelManager::get##Class() { \
        return held<Class>();           \
    }

HOLDS(AvatarAPIModel)
HOLDS(DeviceModelManager)
HOLDS(ItemModelManager)
HOLDS(ShopAvatarRankingModelManager)
HOLDS(UserModel)
