// The outcome of checking outside data: a typed value, or the reason why it was refused.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace roamly::state {

/// Thrown inside a reader to give up on a document, and caught at the reader's door.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Checked {
public:
    Checked(T value) : value_(std::move(value)) {}
    Checked(const Refusal& refusal) : refusal_(refusal.what()) {}

    explicit operator bool() const { return value_.has_value(); }
    /// Empty when the data was accepted.
    const std::string& refusal() const { return refusal_; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    /// For data without which the program cannot run: throws the refusal.
    T orThrow() &&
    {
        if (!value_)
            throw Refusal(refusal_);
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
    std::string refusal_;
};

} // namespace roamly::state
