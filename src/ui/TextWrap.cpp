#include "ui/TextWrap.h"

#include <algorithm>

namespace TextWrap {

size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

bool IsWholeUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if ((lead & 0xC0) == 0x80) return false;
        const size_t n = SequenceLength(lead);
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

namespace {

// Cuts a word too wide for any line into pieces that fit, between code points; each piece holds at
// least one letter so a line narrower than a letter still moves on.
void CutWord(std::string_view word, float maxWidth, const Measure& width, std::vector<std::string>& out,
             std::string& line) {
    size_t start = 0;
    while (start < word.size()) {
        size_t end = start + SequenceLength(static_cast<unsigned char>(word[start]));
        while (end < word.size()) {
            const size_t next = end + SequenceLength(static_cast<unsigned char>(word[end]));
            if (width(word.substr(start, next - start)) > maxWidth) break;
            end = next;
        }
        end = std::min(end, word.size());
        if (end < word.size()) {
            out.emplace_back(word.substr(start, end - start));
        } else {
            line = std::string(word.substr(start));
        }
        start = end;
    }
}

void WrapParagraph(std::string_view para, float maxWidth, const Measure& width,
                   std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    bool any = false;
    while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string_view::npos) sp = para.size();
        const std::string_view word = para.substr(i, sp - i);
        i = sp + 1;
        if (word.empty()) {
            if (sp >= para.size()) break;
            continue;  // runs of spaces collapse at the line breaks
        }
        any = true;
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (width(candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty()) out.push_back(line);
        line.clear();
        if (width(word) <= maxWidth)
            line = std::string(word);
        else
            CutWord(word, maxWidth, width, out, line);
    }
    if (!line.empty() || !any) out.push_back(line);
}

}  // namespace

std::vector<std::string> Wrap(std::string_view utf8, float maxWidth, const Measure& width) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t nl = utf8.find('\n', start);
        WrapParagraph(utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start),
                      maxWidth, width, out);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace TextWrap
