#pragma once

/// The kinds of loading overlay; `LayerLoading::LoadingType` is this.
enum class LoadingType { Simple = 0, Normal = 1, Character = 2 };
