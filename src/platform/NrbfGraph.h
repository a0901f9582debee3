#pragma once
// The value model of one MS-NRBF stream: objects (class instances, strings, arrays) in a flat
// table, their member and element values in one pool, and the class layouts they share. The
// reader produces it from bytes, the typed record layer builds it from a record, the writer turns
// it into bytes. Texts are views: a graph read from a buffer points into that buffer, a graph built
// from a record points into the record, so either source must outlive the graph.
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfTypes.h"

namespace Nrbf {

// A member's (or array element's) declared type: the binary type and its additional information.
struct MemberType {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string_view className;                     // SystemClass, Class
    std::string_view library;                       // Class: name of the declaring library

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
    static MemberType SystemClass(std::string_view name) {
        return {BinaryType::SystemClass, PrimitiveType::None, name, {}};
    }
    static MemberType Class(std::string_view name, std::string_view library) {
        return {BinaryType::Class, PrimitiveType::None, name, library};
    }
    bool operator==(const MemberType&) const = default;
    // "Int32", "String", "class ItemsDatas", "Int32[]", ... for error messages.
    std::string Describe() const;
};

struct ClassLayout {
    std::string_view name;
    std::string_view library;  // the declaring library; empty for a system class
    bool system = false;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
};

enum class ValueKind : uint8_t { Null, Primitive, Ref };

struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint32_t object = 0;  // Ref: index into Graph::objects
    uint64_t bits = 0;    // Primitive: the value, zero-extended little-endian bits

    static Value Null() { return {}; }
    static Value Ref(uint32_t index) { return {ValueKind::Ref, PrimitiveType::None, index, 0}; }
    static Value Bits(PrimitiveType type, uint64_t bits) { return {ValueKind::Primitive, type, 0, bits}; }
    static Value Bool(bool v) { return Bits(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Int32(int32_t v);
    static Value Single(float v);
    bool AsBool() const { return bits != 0; }
    int32_t AsInt32() const;
    float AsSingle() const;
};

enum class ObjectKind : uint8_t { Class, String, Array };

struct ArrayShape {
    MemberType element;
    uint8_t rank = 1;  // 1 or 2
    int32_t lengths[2] = {0, 0};
};

struct Object {
    ObjectKind kind = ObjectKind::Class;
    int32_t id = 0;                       // id in the stream it was read from; 0 when built
    const ClassLayout* layout = nullptr;  // Class
    const ArrayShape* shape = nullptr;    // Array
    std::string_view text;                // String, UTF-8
    uint32_t first = 0;                   // Class members or Array elements, in Graph::values
    // The values stored. An array of references may store fewer elements than its lengths hold:
    // the cells past the stored ones are null. That is how the spare room of a .NET list is kept,
    // which a stream writes as one run of nulls of five bytes, however large the room.
    uint32_t count = 0;
};

class Graph {
public:
    uint32_t root = 0;
    std::vector<Object> objects;
    std::vector<Value> values;

    std::span<const Value> ValuesOf(const Object& object) const {
        return std::span<const Value>(values).subspan(object.first, object.count);
    }
    // Element i of an array, null in the cells past the stored ones.
    Value ElementOf(const Object& array, size_t i) const {
        return i < array.count ? values[array.first + i] : Value::Null();
    }
    // Empties the graph; its tables keep their room.
    void Clear();
    // Storage behind the views: stable addresses, kept as long as the graph lives.
    const ClassLayout* AddLayout(ClassLayout layout);
    const ArrayShape* AddShape(const ArrayShape& shape);
    // "class PlayerDatas", "string", "Int32[36,36]", ... for error messages.
    std::string Describe(const Object& object) const;

private:
    std::deque<ClassLayout> layouts_;
    std::deque<ArrayShape> shapes_;
};

}  // namespace Nrbf
