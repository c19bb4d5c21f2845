#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure.reason)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const std::string& reason() const { return reason_; }
    Failure failure() const { return {reason_}; }

private:
    std::optional<T> value_;
    std::string reason_;
};

using Status = Result<std::monostate>;
inline constexpr std::monostate kDone;

}  // namespace engine
