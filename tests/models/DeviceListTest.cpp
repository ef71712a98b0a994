/*
 * Checks how a written device list turns a device's name into its resource tier.
 */
#include "Models/Device/DeviceModelManager.h"
#include "tests/support/ModelTest.h"

namespace {

using DeviceListTest = ModelTest;

TEST_F(DeviceListTest, NamesAndTiersAreMatchedExactlyAndTheLastEntryCounts) {
    // The later A replaces hd with md. HD in capitals matches no tier, so B falls back to Sd, and
    // a lowercase a finds no device.
    writeFile("device_list/json/device_list.json", R"([{"device_name": "A", "resource_type": "hd"},
        {"device_name": "B", "resource_type": "HD"}, {"device_name": "A", "resource_type": "md"}])");
    DeviceModelManager* devices = models()->getDeviceModelManager();
    EXPECT_EQ(devices->checkDeviceByDeviceName("A")->getResourceType(), ResourceType::Md);
    EXPECT_EQ(devices->checkDeviceByDeviceName("B")->getResourceType(), ResourceType::Sd);
    EXPECT_EQ(devices->checkDeviceByDeviceName("a"), nullptr);
}

}  // namespace
