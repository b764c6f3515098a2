#pragma once

// The one way an operation that can fail says how it went: the value it made, or the
// reason it could not, in a few words a person can act on. Returned and checked; nothing
// is thrown for a failure the caller can handle.
//
//     Result<Record> r = store.read("settings.json");
//     if (!r) return Failure{"settings: " + r.error()};
//     use(*r);

#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why something failed. Converts to any Result, so `return Failure{"why"};` works for all.
struct Failure {
    std::string reason;
};

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.reason)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }

    // The reason; only when !ok().
    const std::string& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, std::string> state_;
};

// An operation that makes nothing but can fail.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : error_(std::move(failure.reason)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    std::string error_;
    bool ok_ = true;
};

using Status = Result<void>;

}  // namespace engine
