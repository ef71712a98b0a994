#pragma once

#include "Models/Device/DeviceModel.h"
#include "Models/Store/Master.h"

/// The list of known devices.
class DeviceModelManager final : public Ref {
public:
    /// The last entry with exactly this name, or null.
    DeviceModel* checkDeviceByDeviceName(const std::string& name) {
        const RefList<DeviceModel>& devices = master_.all();
        return findRecord(RefList<DeviceModel>(devices.rbegin(), devices.rend()), &DeviceModel::getDeviceName, name);
    }

private:
    Master<DeviceModel> master_{"device_list/json/device_list.json"};
};
