/*
 * Carries the out-of-line part of the value model: texts for error messages, the conversion of
 * Int32 and Single to and from raw bits, and the storage of layouts and shapes. Objects hold plain
 * pointers to the layouts and shapes kept here, so a graph must outlive its use by readers and
 * writers. Descriptions build on each other, from the object to its element or member type to the
 * primitive's name.
 */
#include "platform/NrbfGraph.h"

#include <bit>
#include <utility>

namespace Nrbf {

// The returned views point at string literals and so never expire. A value outside the
// enumerators, which a cast from a byte can produce, falls through to the last return.
std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "none";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "unknown primitive";
}

std::string_view BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "primitive";
        case BinaryType::String:
            return "string";
        case BinaryType::Object:
            return "object";
        case BinaryType::SystemClass:
            return "system class";
        case BinaryType::Class:
            return "class";
        case BinaryType::ObjectArray:
            return "object array";
        case BinaryType::StringArray:
            return "string array";
        case BinaryType::PrimitiveArray:
            return "primitive array";
    }
    return "unknown binary type";
}

// Reads only the fields that the kind gives a meaning to: primitive for the two primitive kinds,
// className for the two class kinds. The other kinds are told by their name alone.
std::string MemberType::Describe() const {
    switch (kind) {
        case BinaryType::Primitive:
            return std::string(PrimitiveName(primitive));
        case BinaryType::PrimitiveArray:
            return std::string(PrimitiveName(primitive)) + "[]";
        case BinaryType::SystemClass:
            return "system class " + std::string(className);
        case BinaryType::Class:
            return "class " + std::string(className);
        default:
            return std::string(BinaryTypeName(kind));
    }
}

// Passing through uint32_t keeps the upper half of bits zero: -1 is stored as 0x00000000FFFFFFFF,
// where a direct widening would set all 64 bits. AsInt32 drops the upper half and gets -1 back.
Value Value::Int32(int32_t v) {
    return Bits(PrimitiveType::Int32, std::bit_cast<uint32_t>(v));
}
// Keeps the bit pattern, not the numeric value: 1.0f is stored as 0x3F800000. The sign of zero and
// the payload of a NaN therefore stay in the stored bits.
Value Value::Single(float v) {
    return Bits(PrimitiveType::Single, std::bit_cast<uint32_t>(v));
}
int32_t Value::AsInt32() const {
    return std::bit_cast<int32_t>(static_cast<uint32_t>(bits));
}
float Value::AsSingle() const {
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

void Graph::Clear() {
    root = 0;
    objects.clear();
    values.clear();
    // Ends the life of each layout and shape handed out so far, so pointers kept from before the
    // call must not be used again.
    layouts_.clear();
    shapes_.clear();
}

const ClassLayout* Graph::AddLayout(ClassLayout layout) {
    // A deque does not move its elements when it grows at the end, so the pointers already held by
    // earlier objects stay valid. A vector would break them.
    return &layouts_.emplace_back(std::move(layout));
}
const ArrayShape* Graph::AddShape(const ArrayShape& shape) {
    return &shapes_.emplace_back(shape);
}

// Needs layout set for a class and shape set for an array, since both are followed without a test.
std::string Graph::Describe(const Object& object) const {
    switch (object.kind) {
        case ObjectKind::String:
            return "a string";
        case ObjectKind::Class:
            return (object.layout->system ? "system class " : "class ") + std::string(object.layout->name);
        case ObjectKind::Array: {
            std::string text = "an array of " + object.shape->element.Describe() + " [";
            // Only the first rank lengths count. A 36 by 36 matrix gives "an array of Int32
            // [36,36]", a list's backing array of 4 gives one number.
            for (int r = 0; r < object.shape->rank; ++r) {
                if (r > 0) text += ",";
                text += std::to_string(object.shape->lengths[r]);
            }
            return text + "]";
        }
    }
    return "an object";
}

}  // namespace Nrbf
