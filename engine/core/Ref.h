#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The one owning handle. A plain pointer or reference only ever looks back at an owner.
template <class T>
using Ref = std::shared_ptr<T>;

/// The second half of a factory: runs the object's `init` and gives null when that fails.
template <class T, class... Args>
Ref<T> initialised(Ref<T> object, Args&&... args) {
    return object->init(std::forward<Args>(args)...) ? std::move(object) : nullptr;
}

}  // namespace engine
