/*
 * Both functions rest on the server time that the shared UserModel holds; the device's clock is
 * not read here.
 */
#include "Models/User/ServerTime.h"

#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"

int serverTime() {
    return ModelManager::getInstance()->getUserModel()->getServerTime();
}

bool isAvailableNow(int start, int end) {
    return CommonUtility::isAvailable(serverTime(), start, end);
}
