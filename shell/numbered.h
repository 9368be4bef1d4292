#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tenfold {

/// A number from 1 to `Count` that picks one member of a family. `Tag` tells the kinds apart.
template <class Tag, int Count>
class Ordinal {
public:
    static constexpr int kCount = Count;

    constexpr explicit Ordinal(int number) : number_{number} {
        if (number < 1 || number > Count) throw std::out_of_range{"no member has this number"};
    }

    /// Every one of them, in order.
    static constexpr auto all() { return numbered(std::make_integer_sequence<int, Count>{}); }

    constexpr int number() const { return number_; }
    /// Counted from 0.
    constexpr int index() const { return number_ - 1; }

    /// The member's name: "q7".
    std::string name(std::string_view family) const {
        return std::string{family} + std::to_string(number_);
    }

    /// The member's name, with at least two digits: "kastl07".
    std::string paddedName(std::string_view family) const {
        return name(std::string{family} + (number_ < 10 ? "0" : ""));
    }

    bool operator==(const Ordinal&) const = default;

private:
    template <int... Index>
    static constexpr auto numbered(std::integer_sequence<int, Index...>) {
        return std::array{Ordinal{Index + 1}...};
    }

    int number_;
};

/// One `T` for each number of the ordinal type `Number`.
template <class Number, class T>
struct Family {
    std::array<T, Number::kCount> members{};

    constexpr T& operator[](Number n) { return members[static_cast<std::size_t>(n.index())]; }
    constexpr const T& operator[](Number n) const {
        return members[static_cast<std::size_t>(n.index())];
    }
    constexpr auto begin() const { return members.begin(); }
    constexpr auto end() const { return members.end(); }
};

}  // namespace tenfold
