#pragma once
// Breaking UTF-8 text into lines that fit a width. French accents and Cyrillic letters are two bytes
// each, so every cut falls between code points, never inside one. Lines break at spaces; a word
// wider than the line is cut between letters; "\n" in the text always breaks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TextWrap {
// Width in pixels of one line of text.
using Measure = std::function<float(std::string_view)>;

std::vector<std::string> Wrap(std::string_view utf8, float maxWidth, const Measure& width);

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray continuation
// byte, so broken text still moves forward).
size_t SequenceLength(unsigned char lead);
// True when every multi-byte sequence in the text is complete.
bool IsWholeUtf8(std::string_view s);
}  // namespace TextWrap
