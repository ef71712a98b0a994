/*
 * Reads a device's name and picture tier, where the tier is given as text.
 */
#pragma once

#include "Models/Store/Record.h"

enum class ResourceType { Sd = 0, Md = 1, Hd = 2 };

/// Which tier of pictures suits one model of device.
class DeviceModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        using enum ResourceType;
        const std::string tier = getString(entry, "resource_type");
        setDeviceName(getString(entry, "device_name"));
        // Only the exact texts "hd" and "md" count; anything else, a missing tier included, gives
        // Sd.
        setResourceType(tier == "hd" ? Hd : tier == "md" ? Md : Sd);
    }

    PROPERTY(std::string, DeviceName);
    PROPERTY(ResourceType, ResourceType);
};
