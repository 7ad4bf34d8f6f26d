#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

namespace tavorix {

/// Why something was refused, in words the user can be shown.
struct Error {
    QString message;
};

/// Unwinds work that cannot go on. The layer that started the work turns it into a Result or reports it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A value, or the reason there is none. Reading the value of a refusal throws its reason as a Failure.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    const Error& error() const { return std::get<1>(outcome_); }

    const T& operator*() const& { return require(), std::get<0>(outcome_); }
    T& operator*() & { return require(), std::get<0>(outcome_); }
    T operator*() && { return require(), std::get<0>(std::move(outcome_)); }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }

    void require() const
    {
        if (!*this)
            throw Failure(error().message);
    }

private:
    std::variant<T, Error> outcome_;
};

/// Success, or the reason for the lack of it.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const Error& error() const { return error_.value(); }

    void require() const
    {
        if (error_)
            throw Failure(error_->message);
    }

private:
    std::optional<Error> error_;
};

} // namespace tavorix
