#pragma once
// Outcome of an operation that can fail, carried as a value. Messages are
// UTF-8 French text meant to be shown to the user as they stand.
#include <string>
#include <utility>
#include <variant>

namespace vorkan {

class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}
    bool failed_ = false;
    std::string message_;
};

// A value or the message saying why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::move(value)) {}
    static Result failure(std::string message) { return Result(Failure{std::move(message)}); }

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(content_); }
    T& value() & { return std::get<T>(content_); }
    T&& value() && { return std::get<T>(std::move(content_)); }
    const std::string& message() const { return std::get<Failure>(content_).message; }
    Status status() const { return ok() ? Status::success() : Status::failure(message()); }

private:
    struct Failure {
        std::string message;
    };
    explicit Result(Failure failure) : content_(std::move(failure)) {}
    std::variant<T, Failure> content_;
};

}  // namespace vorkan
