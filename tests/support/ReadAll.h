#pragma once
// A whole stream as a string. (Building the string from stream iterators trips GCC's null-dereference
// warning inside the standard library at -O2.)
#include <istream>
#include <sstream>
#include <string>

inline std::string ReadAll(std::istream& in) {
    std::ostringstream out;
    if (in) out << in.rdbuf();
    return out.str();
}
