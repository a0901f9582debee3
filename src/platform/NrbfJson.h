#pragma once
// A record as JSON, for inspecting and repairing save files:
//     { "record": "<class name>", "value": { "<member>": <value>, ... } }
// members in declaration order, nested records as objects, null for a null reference, lists and
// one-dimensional arrays as arrays, two-dimensional arrays as arrays of rows (one compact row per
// line; a matrix of no rows but some columns as {"rows": 0, "columns": n}), floats in .NET's round-trip form
// (FormatSingle), "NaN" for a NaN float.
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/NrbfMapping.h"

namespace Nrbf::Json {

// The shortest of 7 or 9 significant digits that reads back to the same float (what .NET's
// round-trip format gives); "NaN", "Infinity", "-Infinity" for the values JSON has no number for.
std::string FormatSingle(float value);
// The float a JSON value stands for: a number, or one of the three strings above.
std::optional<float> ParseSingle(const nlohmann::json& value);

// Writes JSON text in the layout of the golden files: two-space indentation, one member or
// element per line, rows of a matrix on one line each.
class Emitter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);
    void Null() { Scalar("null"); }
    void Bool(bool v) { Scalar(v ? "true" : "false"); }
    void Int(int64_t v) { Scalar(std::to_string(v)); }
    void Single(float v);
    void String(std::string_view text);
    void Row(std::span<const int32_t> cells);
    std::string Take();

private:
    void Open(char bracket);
    void Close(char bracket);
    void Scalar(std::string_view text);
    void Separate();
    void Quoted(std::string_view text);
    std::string out_;
    std::vector<bool> first_;  // per open bracket: nothing written in it yet
    bool afterKey_ = false;
};

template <class T>
struct Field;

template <class T>
using FieldOf = Field<std::remove_cvref_t<T>>;

[[noreturn]] void Fail(const Mapping::Path& path, const std::string& what);

template <Mapping::Primitive T>
struct Field<T> {
    static void Put(Emitter& e, T v) {
        if constexpr (std::is_same_v<T, bool>)
            e.Bool(v);
        else if constexpr (std::is_same_v<T, int32_t>)
            e.Int(v);
        else
            e.Single(v);
    }
    static void Take(const nlohmann::json& j, T& out, const Mapping::Path& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Fail(path, "expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            if (!j.is_number_integer()) Fail(path, "expected an integer");
            if (j.is_number_unsigned() ? j.get<uint64_t>() > INT32_MAX
                                       : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
                Fail(path, "integer out of the 32-bit range");
            out = static_cast<int32_t>(j.get<int64_t>());
        } else {
            std::optional<float> v = ParseSingle(j);
            if (!v)
                Fail(path,
                     "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\" within the float range");
            out = *v;
        }
    }
};

template <>
struct Field<std::string> {
    static void Put(Emitter& e, const std::string& v) { e.String(v); }
    static void Take(const nlohmann::json& j, std::string& out, const Mapping::Path& path) {
        if (!j.is_string()) Fail(path, "expected a string");
        out = j.get<std::string>();
    }
};

template <class T>
struct Field<std::optional<T>> {
    static void Put(Emitter& e, const std::optional<T>& v) {
        if (v)
            Field<T>::Put(e, *v);
        else
            e.Null();
    }
    static void Take(const nlohmann::json& j, std::optional<T>& out, const Mapping::Path& path) {
        if (j.is_null())
            out.reset();
        else
            Field<T>::Take(j, out.emplace(), path);
    }
};

template <class Container, class Element>
void TakeArray(const nlohmann::json& j, Container& out, const Mapping::Path& path) {
    if (!j.is_array()) Fail(path, "expected an array");
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        Element e{};
        Field<Element>::Take(j[i], e, Mapping::Path{&path, {}, static_cast<int64_t>(i)});
        out.push_back(std::move(e));
    }
}

template <Mapping::Primitive T>
struct Field<std::vector<T>> {
    static void Put(Emitter& e, const std::vector<T>& v) {
        e.BeginArray();
        for (T x : v) Field<T>::Put(e, x);
        e.EndArray();
    }
    static void Take(const nlohmann::json& j, std::vector<T>& out, const Mapping::Path& path) {
        TakeArray<std::vector<T>, T>(j, out, path);
    }
};

template <class E>
struct Field<List<E>> {
    static void Put(Emitter& e, const List<E>& v) {
        e.BeginArray();
        for (const E& x : v) Field<E>::Put(e, x);
        e.EndArray();
    }
    static void Take(const nlohmann::json& j, List<E>& out, const Mapping::Path& path) {
        TakeArray<List<E>, E>(j, out, path);
    }
};

template <>
struct Field<IntMatrix> {
    static void Put(Emitter& e, const IntMatrix& v);
    static void Take(const nlohmann::json& j, IntMatrix& out, const Mapping::Path& path);
};

template <Record R>
struct Field<R> {
    static void Put(Emitter& e, const R& v) {
        e.BeginObject();
        R::Members(v, [&](std::string_view name, const auto& field) {
            e.Key(name);
            FieldOf<decltype(field)>::Put(e, field);
        });
        e.EndObject();
    }
    static void Take(const nlohmann::json& j, R& out, const Mapping::Path& path) {
        if (!j.is_object()) Fail(path, "expected an object");
        size_t found = 0;
        R::Members(out, [&](std::string_view name, auto& field) {
            Mapping::Path member{&path, name};
            auto it = j.find(std::string(name));
            if (it == j.end()) Fail(member, "missing");
            FieldOf<decltype(field)>::Take(*it, field, member);
            ++found;
        });
        if (found != j.size())
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& key = it.key();
                bool known = false;
                R::Members(out, [&](std::string_view name, const auto&) { known = known || name == key; });
                if (!known) Fail(path, "unknown member \"" + key + "\"");
            }
    }
};

template <Record R>
std::string Dump(const R& record) {
    Emitter e;
    e.BeginObject();
    e.Key("record");
    e.String(R::ClassName);
    e.Key("value");
    Field<R>::Put(e, record);
    e.EndObject();
    return e.Take();
}

// Reads the "value" part of a document into a record.
template <Record R>
std::optional<R> Load(const nlohmann::json& value, std::string* error) {
    try {
        R out;
        Field<R>::Take(value, out, Mapping::Path{nullptr, R::ClassName});
        return out;
    } catch (const Error& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

}  // namespace Nrbf::Json
