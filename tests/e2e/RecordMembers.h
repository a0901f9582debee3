#pragma once
// Member-by-member comparison of two save records, through the member list that also drives their
// serialisation: a test can name the fields that differ instead of pointing at a byte offset.
#include <string>
#include <type_traits>
#include <vector>

namespace recordtest {

// The names of the members whose values are equal (`equal` true) or differ (false) in a and b.
template <class R>
std::vector<std::string> Members(const R& a, const R& b, bool equal) {
    std::vector<std::string> out;
    int index = 0;
    R::Members(a, [&](const char* name, const auto& va) {
        int other = 0;
        R::Members(b, [&](const char*, const auto& vb) {
            if constexpr (std::is_same_v<decltype(va), decltype(vb)>)
                if (other == index && (va == vb) == equal) out.emplace_back(name);
            ++other;
        });
        ++index;
    });
    return out;
}

// Members that still hold the value of a freshly constructed record.
template <class R>
std::vector<std::string> DefaultMembers(const R& r) {
    return Members(r, R{}, true);
}

template <class R>
std::vector<std::string> DifferentMembers(const R& a, const R& b) {
    return Members(a, b, false);
}

}  // namespace recordtest
