/*
 * Maps range algorithms onto the classic ones that take two iterators, and reads floating-point
 * text through strtod and strtof. Each algorithm is a constant function object; the helpers in
 * `fallback` fold a projection and a test or order into one lambda for the classic call. The
 * classic algorithms take both ends as one type, so a range handed to them needs a begin and an
 * end of the same type. Returned iterators point into the caller's range, which must outlive them.
 */
#pragma once

// Fills in the parts of C++20 that the web build's standard library (libc++ 13) lacks, under their standard
// names, so that the game reads the same on every compiler: the range algorithms that the game and its tests
// use, floating-point from_chars and <coroutine>. Everywhere else this header adds nothing. It comes with the
// precompiled header, so that a file which uses these includes only what the standard asks for. Adding to
// namespace std is not allowed in general; here it stands in for what the standard puts there itself, and
// only for the one library that lacks it.

#include <charconv>
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <system_error>

#include <experimental/coroutine>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

namespace chars_fallback {

/// Reads a number as from_chars does: no leading space or plus sign, and no hexadecimal in the general form.
template <class Number, class Convert>
from_chars_result Read(const char* first, const char* last, Number& value, Convert convert) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    // strtod would skip spaces and take a plus sign, so the first character is checked here; i and
    // n let inf and nan through.
    if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.' ||
                            *digits == 'i' || *digits == 'I' || *digits == 'n' || *digits == 'N')) {
        return {first, errc::invalid_argument};
    }
    // strtod reads up to a terminating zero, which the caller's range need not have, hence the
    // copy.
    std::string text(first, last);
    // strtod would read 0x1F as 31. Cutting the copy after the zero makes it read 0 and stop at
    // the x; for -0x1F, digits - first is 1, so two characters stay.
    if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        text.resize(digits - first + 1);
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const Number parsed = convert(text.c_str(), &end);
    // No number was found, as in a lone point; `first` comes back to show that nothing was read.
    if (end == text.c_str()) {
        return {first, errc::invalid_argument};
    }
    // The pointer still moves past the number, but `value` keeps what it held, as on every failure
    // here.
    if (errno == ERANGE) {
        return {first + (end - text.c_str()), errc::result_out_of_range};
    }
    value = parsed;
    return {first + (end - text.c_str()), errc{}};
}

}  // namespace chars_fallback

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return chars_fallback::Read(first, last, value,
                                [](const char* text, char** end) { return strtod(text, end); });
}

// Converts with strtof, not by narrowing a double, so 1e39 is reported as out of range for a
// float.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return chars_fallback::Read(first, last, value,
                                [](const char* text, char** end) { return strtof(text, end); });
}

namespace ranges {

template <class I, class O>
struct in_out {
    I in;
    O out;
};

template <class T>
struct min_max_result {
    T min;
    T max;
};

namespace fallback {

// Applies the projection to both sides before comparing. The order and projection are held by
// reference, so the lambda must not outlive the call that owns them. std::invoke lets a member
// pointer serve as either.
template <class Compare, class Projection>
auto Projected(Compare& order, Projection& project) {
    return [&](auto&& a, auto&& b) {
        return std::invoke(order, std::invoke(project, a), std::invoke(project, b));
    };
}

template <class Call, class Projection>
auto ProjectedOne(Call& call, Projection& project) {
    return [&](auto&& a) { return std::invoke(call, std::invoke(project, a)); };
}

template <class Value, class Projection>
auto EqualTo(const Value& value, Projection& project) {
    return [&](auto&& a) { return std::invoke(project, a) == value; };
}

}  // namespace fallback

// Gives the end when nothing matches. The second form takes a pair of iterators, for searching
// part of a range.
inline constexpr struct {
    template <input_range R, class T, class P = identity>
    auto operator()(R&& r, const T& value, P project = {}) const {
        return std::find_if(ranges::begin(r), ranges::end(r), fallback::EqualTo(value, project));
    }
    template <input_iterator I, sentinel_for<I> S, class T, class P = identity>
    I operator()(I first, S last, const T& value, P project = {}) const {
        return std::find_if(first, last, fallback::EqualTo(value, project));
    }
} find;

inline constexpr struct {
    template <input_range R, class F, class P = identity>
    auto operator()(R&& r, F test, P project = {}) const {
        return std::find_if(ranges::begin(r), ranges::end(r), fallback::ProjectedOne(test, project));
    }
} find_if;

inline constexpr struct {
    template <input_range R, class T, class P = identity>
    auto operator()(R&& r, const T& value, P project = {}) const {
        return std::count_if(ranges::begin(r), ranges::end(r), fallback::EqualTo(value, project));
    }
} count;

inline constexpr struct {
    template <input_range R, class F, class P = identity>
    auto operator()(R&& r, F test, P project = {}) const {
        return std::count_if(ranges::begin(r), ranges::end(r), fallback::ProjectedOne(test, project));
    }
} count_if;

inline constexpr struct {
    template <input_range R, class F, class P = identity>
    bool operator()(R&& r, F test, P project = {}) const {
        return std::any_of(ranges::begin(r), ranges::end(r), fallback::ProjectedOne(test, project));
    }
} any_of;

// True for an empty range, as nothing fails the test.
inline constexpr struct {
    template <input_range R, class F, class P = identity>
    bool operator()(R&& r, F test, P project = {}) const {
        return std::all_of(ranges::begin(r), ranges::end(r), fallback::ProjectedOne(test, project));
    }
} all_of;

inline constexpr struct {
    template <input_range R, class F, class P = identity>
    bool operator()(R&& r, F test, P project = {}) const {
        return std::none_of(ranges::begin(r), ranges::end(r), fallback::ProjectedOne(test, project));
    }
} none_of;

// One copy of the callable serves the whole loop and is handed back in `out`, so totals it
// gathered can be read there.
inline constexpr struct {
    template <input_range R, class F, class P = identity>
    auto operator()(R&& r, F call, P project = {}) const {
        auto last = ranges::end(r);
        for (auto at = ranges::begin(r); at != last; ++at) {
            std::invoke(call, std::invoke(project, *at));
        }
        return in_out<decltype(last), F>{last, std::move(call)};
    }
} for_each;

inline constexpr struct {
    template <input_range R, class O>
    auto operator()(R&& r, O out) const {
        auto last = ranges::end(r);
        return in_out<decltype(last), O>{last, std::copy(ranges::begin(r), last, out)};
    }
    template <input_iterator I, sentinel_for<I> S, class O>
    auto operator()(I first, S last, O out) const {
        return in_out<I, O>{std::next(first, last), std::copy(first, last, out)};
    }
} copy;

// The projection serves only the test; the whole element is what gets copied.
inline constexpr struct {
    template <input_range R, class O, class F, class P = identity>
    auto operator()(R&& r, O out, F test, P project = {}) const {
        auto last = ranges::end(r);
        return in_out<decltype(last), O>{
            last, std::copy_if(ranges::begin(r), last, out, fallback::ProjectedOne(test, project))};
    }
} copy_if;

// Unlike copy_if, writes what `call` makes of the projected element. `out` may be the start of the
// same range, to change it in place.
inline constexpr struct {
    template <input_range R, class O, class F, class P = identity>
    auto operator()(R&& r, O out, F call, P project = {}) const {
        auto last = ranges::end(r);
        return in_out<decltype(last), O>{
            last, std::transform(ranges::begin(r), last, out, fallback::ProjectedOne(call, project))};
    }
} transform;

inline constexpr struct {
    template <input_range R, class T, class U, class P = identity>
    auto operator()(R&& r, const T& old, const U& replacement, P project = {}) const {
        auto last = ranges::end(r);
        for (auto at = ranges::begin(r); at != last; ++at) {
            // The projection is matched but the whole element is overwritten. `old` is read again
            // on each pass, so it must not refer to an element of the range.
            if (std::invoke(project, *at) == old) {
                *at = replacement;
            }
        }
        return last;
    }
} replace;

inline constexpr struct {
    template <bidirectional_range R>
    auto operator()(R&& r) const {
        std::reverse(ranges::begin(r), ranges::end(r));
        return ranges::end(r);
    }
} reverse;

// The order must be strict, like less: false for two equal elements. Those may end up in either
// order; stable_sort keeps their sequence.
inline constexpr struct {
    template <random_access_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        std::sort(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
        return ranges::end(r);
    }
} sort;

inline constexpr struct {
    template <random_access_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        std::stable_sort(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
        return ranges::end(r);
    }
} stable_sort;

inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    bool operator()(R&& r, C order = {}, P project = {}) const {
        return std::is_sorted(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} is_sorted;

inline constexpr struct {
    template <forward_range R, class C = ranges::equal_to, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        return std::adjacent_find(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} adjacent_find;

// The first place whose element isn't before `value`: for 3 in 1 3 3 5 that is index 1. The range
// must already be sorted by the same order and projection.
inline constexpr struct {
    template <forward_range R, class T, class C = ranges::less, class P = identity>
    auto operator()(R&& r, const T& value, C order = {}, P project = {}) const {
        return std::lower_bound(ranges::begin(r), ranges::end(r), value, [&](auto&& element, const T& v) {
            return std::invoke(order, std::invoke(project, element), v);
        });
    }
} lower_bound;

inline constexpr struct {
    template <forward_range R, class T, class C = ranges::less, class P = identity>
    auto operator()(R&& r, const T& value, C order = {}, P project = {}) const {
        // The classic upper_bound puts the value first, the reverse of lower_bound; for 3 in 1 3 3
        // 5 it yields index 3.
        return std::upper_bound(ranges::begin(r), ranges::end(r), value, [&](const T& v, auto&& element) {
            return std::invoke(order, v, std::invoke(project, element));
        });
    }
} upper_bound;

inline constexpr struct {
    template <input_or_output_iterator I, sentinel_for<I> S>
    iter_difference_t<I> operator()(I first, S last) const {
        return std::distance(first, last);
    }
} distance;

// Afterwards `nth` holds what a full sort would put there, with nothing after it that sorts
// earlier; the two sides stay unsorted. `nth` at the end changes nothing.
inline constexpr struct {
    template <random_access_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, iterator_t<R> nth, C order = {}, P project = {}) const {
        std::nth_element(ranges::begin(r), nth, ranges::end(r), fallback::Projected(order, project));
        return ranges::end(r);
    }
} nth_element;

// The first of equal smallest elements, or the end for an empty range.
inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        return std::min_element(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} min_element;

// Among equal greatest elements this too gives the first, unlike minmax.
inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        return std::max_element(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} max_element;

// Returns a copy of the element, not of its projection. The range must not be empty, since the
// iterator found is followed without a test.
inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        return *std::min_element(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} min;

inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        return *std::max_element(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
    }
} max;

// Takes the first of equal smallest but the last of equal greatest elements; it needs at least one
// element, and copies both.
inline constexpr struct {
    template <forward_range R, class C = ranges::less, class P = identity>
    auto operator()(R&& r, C order = {}, P project = {}) const {
        const auto [low, high] =
            std::minmax_element(ranges::begin(r), ranges::end(r), fallback::Projected(order, project));
        return min_max_result<range_value_t<R>>{*low, *high};
    }
} minmax;

}  // namespace ranges
}  // namespace std

#else
#include <coroutine>
#endif
