#pragma once
// The vocabulary of MS-NRBF streams (the .NET binary object format the save files use): record
// kinds, binary and primitive type codes, byte buffers and the one setting, the library name.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Nrbf {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The code library that declares the record classes. A file is readable only under the name it
// was written with, so the writer and the reader must be given the same one.
inline constexpr std::string_view kDefaultLibrary =
    "GameRecords, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The base library the generic list and Int32 belong to, as .NET names it inside type names.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct Options {
    std::string library{kDefaultLibrary};
};

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayType : uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

// Width in the stream of a fixed-size primitive; 0 for the kinds the codec does not carry
// (Char and Decimal have variable widths, Null and String are not values).
constexpr int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}
std::string_view PrimitiveName(PrimitiveType type);
std::string_view BinaryTypeName(BinaryType type);

// Raised inside the codec; the public entry points turn it into an error message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Nrbf
