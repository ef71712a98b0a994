#pragma once

#include "UtilClasses/Prelude.h"

/// Default-constructs a `T`, calls whichever of its `init` overloads takes `args`, and autoreleases it.
/// Null when that fails.
template <class T, class... Args>
T* makeWithInit(Args&&... args) {
    T* object = new T();
    return engine::detail::autoreleasedIf(object->init(std::forward<Args>(args)...), object);
}
