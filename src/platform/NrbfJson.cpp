/*
 * Turns record values into JSON text and back. The Emitter appends to one string and keeps a stack
 * with one flag per open bracket, from which each value learns whether it needs a comma, a new
 * line and how much indentation. Reading works on an already parsed document and reports the first
 * mismatch by throwing an Error that starts with the path of the value. Floats and integer
 * matrices have their own rules here because plain JSON numbers and arrays cannot hold all their
 * states.
 */
#include "platform/NrbfJson.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Nrbf::Json {

std::string FormatSingle(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // "-0" would read back as the integer 0 and lose its sign.
    if (value == 0 && std::signbit(value)) return "-0.0";
    char text[32];
    // Seven digits are enough for 0.1f, which prints as "0.1". For 16777216 they give
    // 1.677722e+07, which reads back as 16777220, so the second pass prints 16777216. Nine digits
    // identify any float, so the text left after the loop is exact either way.
    for (int digits : {7, 9}) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::bit_cast<uint32_t>(std::strtof(text, nullptr)) == std::bit_cast<uint32_t>(value)) break;
    }
    return text;
}

std::optional<float> ParseSingle(const nlohmann::json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The NaN .NET writes (float.NaN), so a dumped file writes back as it was.
        if (text == "NaN") return std::bit_cast<float>(uint32_t{0xFFC00000});
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!value.is_number()) return std::nullopt;
    // Read as a double first, so that the range can be tested before narrowing.
    double v = value.get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    // Nine digits of the largest float read a little above it and still round to it.
    if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max()) * (1 + 1e-8))
        return std::nullopt;
    // The value is at most about 1e-8 past the largest float, less than the half step of about
    // 3e-8 there, so rounding to nearest gives the maximum and not infinity.
    return static_cast<float>(v);
}

void Fail(const Mapping::Path& path, const std::string& what) {
    throw Error(path.Format() + ": " + what);
}

// Runs before each key and value. A value right after its key stays on the key's line, the
// outermost value gets no separator, and anything else gets a comma unless it is first in its
// bracket, then a new line. Inside two open brackets the indentation is four spaces.
void Emitter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
    out_ += '\n';
    out_.append(2 * first_.size(), ' ');
}

void Emitter::Open(char bracket) {
    Separate();
    out_ += bracket;
    first_.push_back(true);
}

void Emitter::Close(char bracket) {
    // The flag must be read before it is popped. Popping first also makes the indentation that of
    // the line that opened the bracket. An empty bracket closes on the same line, as in "[]". Each
    // Close needs a matching Open.
    bool empty = first_.back();
    first_.pop_back();
    if (!empty) {
        out_ += '\n';
        out_.append(2 * first_.size(), ' ');
    }
    out_ += bracket;
}

void Emitter::Key(std::string_view name) {
    Separate();
    // Quoted is called directly because String would separate a second time. The flag is set last,
    // for the next Separate to consume.
    Quoted(name);
    out_ += ": ";
    afterKey_ = true;
}

void Emitter::Scalar(std::string_view text) {
    Separate();
    out_ += text;
}

void Emitter::Single(float v) {
    std::string text = FormatSingle(v);
    // These three are not JSON numbers, so they go out as strings, which ParseSingle accepts.
    if (text == "NaN" || text == "Infinity" || text == "-Infinity")
        String(text);
    else
        Scalar(text);
}

void Emitter::String(std::string_view text) {
    Separate();
    Quoted(text);
}

void Emitter::Quoted(std::string_view text) {
    out_ += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

// Writes the cells itself, since Int would put each on its own line. Cells 1, 2 and 3 give
// "[1,2,3]".
void Emitter::Row(std::span<const int32_t> cells) {
    Separate();
    out_ += '[';
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out_ += ',';
        out_ += std::to_string(cells[i]);
    }
    out_ += ']';
}

std::string Emitter::Take() {
    out_ += '\n';
    // Moves the text out, so the emitter is finished after this call.
    return std::move(out_);
}

void Field<IntMatrix>::Put(Emitter& e, const IntMatrix& v) {
    // No row to count the columns in: .NET keeps the second length of an int[0, n], so it is spelled out.
    if (v.Rows() == 0 && v.Cols() > 0) {
        e.BeginObject();
        e.Key("rows");
        e.Int(0);
        e.Key("columns");
        e.Int(v.Cols());
        e.EndObject();
        return;
    }
    e.BeginArray();
    std::span<const int32_t> cells = v.Cells();
    // Cells are row-major: with 3 columns, row 2 is the slice of three cells starting at 6.
    for (int32_t i = 0; i < v.Rows(); ++i)
        e.Row(cells.subspan(static_cast<size_t>(i) * static_cast<size_t>(v.Cols()),
                            static_cast<size_t>(v.Cols())));
    e.EndArray();
}

void Field<IntMatrix>::Take(const nlohmann::json& j, IntMatrix& out, const Mapping::Path& path) {
    if (j.is_object()) {
        int32_t rows = -1, cols = 0;
        if (j.size() != 2 || !j.contains("rows") || !j.contains("columns"))
            Fail(path, "expected an array of rows, or {\"rows\": 0, \"columns\": n}");
        Field<int32_t>::Take(j["rows"], rows, Mapping::Path{&path, "rows"});
        Field<int32_t>::Take(j["columns"], cols, Mapping::Path{&path, "columns"});
        // A nonzero row count is refused here because this form carries no cells to fill the rows
        // with.
        if (rows != 0 || cols < 0) Fail(path, "only a matrix without rows is written as its lengths");
        out = IntMatrix(0, cols);
        return;
    }
    if (!j.is_array()) Fail(path, "expected an array of rows");
    if (j.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Fail(path, "too many rows");
    // The first row sets the width for all. If it is not an array the width is 0 for now, and the
    // loop rejects that row. For [[1,2],[3]] the width is 2 and the row at index 1 fails.
    size_t cols = j.empty() ? 0 : j[0].is_array() ? j[0].size() : 0;
    if (cols > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Fail(path, "too many columns");
    out = IntMatrix(static_cast<int32_t>(j.size()), static_cast<int32_t>(cols));
    for (size_t i = 0; i < j.size(); ++i) {
        // Lives on the stack for one turn of the loop; the path of each cell points to it as its
        // parent.
        Mapping::Path row{&path, {}, static_cast<int64_t>(i)};
        if (!j[i].is_array() || j[i].size() != cols)
            Fail(row, "expected a row of " + std::to_string(cols) + " integers");
        for (size_t k = 0; k < cols; ++k)
            Field<int32_t>::Take(j[i][k], out(static_cast<int32_t>(i), static_cast<int32_t>(k)),
                                 Mapping::Path{&row, {}, static_cast<int64_t>(k)});
    }
}

}  // namespace Nrbf::Json
