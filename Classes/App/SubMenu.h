#pragma once

class LayerCommon;

/// The popup behind the frame's menu button.
class SubMenu {
public:
    static void open(LayerCommon* frame);
    /// The sum of the entries' badges.
    static int countNotices();
};
