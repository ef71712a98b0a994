#pragma once

/// The five buttons of the bottom navigation.
enum class GlobalNavigationButtonType { MyPage = 0, Event = 1, Room = 2, Shop = 3, Friend = 4 };
