/*
 * Turns a serialized object stream into a Graph: one flat table of objects and one flat table of
 * values, where an object owns the run of slots given by its first and count. A single forward
 * pass reads records, recursing where one object is written inside another, and leaves each
 * reference as the stream's own id. Once the whole stream is consumed, a second pass swaps those
 * ids for table positions and refuses cycles and over-deep chains. Every malformed input ends in a
 * thrown Error, which TryParse turns into a message and an empty result.
 */
#include "platform/NrbfReader.h"

#include <algorithm>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>

#include "platform/NrbfUtf8.h"

namespace Nrbf {
namespace {

// Marks both an unused slot in the id table and a failed lookup, so callers of IndexOf need just
// one test.
constexpr uint32_t kNoObject = std::numeric_limits<uint32_t>::max();

// Builds the message used wherever PrimitiveSize gives 0 for a type code, which is how this parser
// recognises a type it cannot read. The number is added because the code may come straight from
// the stream.
std::string Unsupported(PrimitiveType type) {
    return "unsupported primitive type " + std::string(PrimitiveName(type)) + " (" +
           std::to_string(static_cast<int>(type)) + ")";
}

std::string RecordName(uint8_t code) {
    // Indexed directly by record code, so the order must match the numeric values of RecordType:
    // code 5 gives "a ClassWithMembersAndTypes record". A code past the end is reported by number
    // instead.
    static constexpr const char* kNames[] = {"SerializedStreamHeader",
                                             "ClassWithId",
                                             "SystemClassWithMembers",
                                             "ClassWithMembers",
                                             "SystemClassWithMembersAndTypes",
                                             "ClassWithMembersAndTypes",
                                             "BinaryObjectString",
                                             "BinaryArray",
                                             "MemberPrimitiveTyped",
                                             "MemberReference",
                                             "ObjectNull",
                                             "MessageEnd",
                                             "BinaryLibrary",
                                             "ObjectNullMultiple256",
                                             "ObjectNullMultiple",
                                             "ArraySinglePrimitive",
                                             "ArraySingleObject",
                                             "ArraySingleString"};
    if (code < std::size(kNames)) return std::string("a ") + kNames[code] + " record";
    return "an unknown record type (" + std::to_string(code) + ")";
}

// Good for one Run: the position, the value budget, the id table and the libraries start fresh in
// the constructor and are not reset by Run.
class Parser {
public:
    Parser(ByteView bytes, Graph& graph)
        // Every value takes at least a byte of the stream, except nulls folded into a run. The run
        // that ends an array is not stored; one that an element follows is, and counts here: a
        // stream that needs more value slots than it has bytes (and a little) is refused.
        : bytes_(bytes), valueBudget_(bytes.size() + 256), graph_(graph), idIndex_(), libraries_() {}

    void Run() {
        graph_.Clear();
        // Both reservations are estimates to cut down on regrowth. The tables still grow past them
        // when needed, so correctness does not depend on the divisors.
        graph_.values.reserve(bytes_.size() / 4);
        graph_.objects.reserve(bytes_.size() / 32);
        ReadHeader();
        while (true) {
            size_t at = pos_;
            uint8_t code = U8();
            if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            // Top-level records are limited to objects and libraries. A null, a reference or a
            // bare primitive makes sense just inside an object, where ReadValue takes it.
            if (!DefinesObject(code)) Fail(at, RecordName(code) + " cannot stand at the top level");
            ReadObjectRecord(code, at, 1);
        }
        // The end record has to be the last byte; trailing data is refused rather than ignored.
        if (pos_ != bytes_.size())
            Fail(pos_, std::to_string(bytes_.size() - pos_) + " bytes after the end of the message");
        // The root can be looked up only now, since its record may come anywhere among the
        // top-level objects or nested in one of them.
        uint32_t root = IndexOf(rootId_);
        if (root == kNoObject) Fail(0, "the root object " + std::to_string(rootId_) + " is missing");
        graph_.root = root;
        // Has to wait until every object is registered, because a reference may name an object
        // that is read later.
        ResolveReferences();
    }

private:
    // --- bytes --------------------------------------------------------------------------------
    [[noreturn]] void Fail(size_t at, const std::string& what) const {
        throw Error("at byte " + std::to_string(at) + ": " + what);
    }
    // Relies on pos_ never passing the end of the stream, so the subtraction cannot wrap.
    // Comparing with what is left, rather than adding n to pos_, also rules out overflow for a
    // huge n.
    void Need(size_t n) const {
        if (bytes_.size() - pos_ < n)
            Fail(pos_, "truncated stream: " + std::to_string(n) + " bytes needed, " +
                           std::to_string(bytes_.size() - pos_) + " left");
    }
    uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }
    // Assembles a little-endian value byte by byte, so neither the host's byte order nor the
    // alignment of the stream matters: the bytes 34 12 (hex) give 0x1234. The result is not
    // sign-extended; I32 gets the sign by casting, so four FF bytes become -1.
    uint64_t Raw(int width) {
        Need(static_cast<size_t>(width));
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += static_cast<size_t>(width);
        switch (width) {
            case 1:
                return p[0];
            case 2:
                return uint64_t{p[0]} | uint64_t{p[1]} << 8;
            case 4:
                return uint64_t{p[0]} | uint64_t{p[1]} << 8 | uint64_t{p[2]} << 16 | uint64_t{p[3]} << 24;
            default: {
                uint64_t v = 0;
                for (int i = 0; i < width; ++i) v |= uint64_t{p[i]} << (8 * i);
                return v;
            }
        }
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
    // A count or length: never negative, and `unit` bytes of stream per item must still be there.
    int32_t Count(const char* what, size_t unit) {
        size_t at = pos_;
        int32_t n = I32();
        if (n < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
        // The product is taken in 64 bits, so a large count cannot wrap and slip through. A unit
        // of 0 skips this test, for callers that learn the item size later or whose items may be
        // folded into runs of nulls.
        if (unit > 0 && static_cast<uint64_t>(n) * unit > bytes_.size() - pos_)
            Fail(at, std::string(what) + " of " + std::to_string(n) + " runs past the end of the stream");
        return n;
    }
    int32_t Id(const char* what) {
        size_t at = pos_;
        int32_t id = I32();
        // An id is spent per object or reference written, so no valid stream has one above its size.
        if (id <= 0 || static_cast<uint64_t>(id) > bytes_.size())
            Fail(at, std::string(what) + " " + std::to_string(id) + " is out of range");
        return id;
    }
    // Reads a length in groups of seven bits, lowest first, with the top bit of each byte saying
    // that another follows: AC 02 (hex) is 44 + (2 << 7) = 300. The returned view points into the
    // input bytes, so it lives only as long as they do. The position moves past the text only
    // after the length and the encoding have passed.
    std::string_view String(const char* what) {
        size_t at = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift == 35) Fail(at, std::string("length of ") + what + " is malformed");
            uint8_t b = U8();
            // The fifth byte may supply just three bits, which keeps the length within 2^31 - 1.
            // The mask covers the continuation bit too, so a fifth byte that asks for a sixth is
            // refused here.
            if (shift == 28 && (b & 0xF8) != 0) Fail(at, std::string("length of ") + what + " is too large");
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > bytes_.size() - pos_)
            Fail(at, std::string(what) + " of " + std::to_string(length) + " bytes runs past the end");
        std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!IsValidUtf8(text)) Fail(at, std::string(what) + " is not valid UTF-8");
        pos_ += length;
        return text;
    }

    // --- records ------------------------------------------------------------------------------
    static bool DefinesObject(uint8_t code) {
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadHeader() {
        if (bytes_.empty()) Fail(0, "empty stream");
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail(0, "not a serialization stream (no header record)");
        rootId_ = Id("root id");
        I32();  // header id: unused by object streams
        int32_t major = I32();
        int32_t minor = I32();
        // The major version sits at byte 9: one byte of record code, four of root id and four of
        // header id come before it.
        if (major != 1 || minor != 0)
            Fail(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }

    void ReadLibrary() {
        size_t at = pos_;
        int32_t id = Id("library id");
        std::string_view name = String("library name");
        // emplace keeps the first entry when the id is already taken, and its false result turns
        // the duplicate into an error.
        if (!libraries_.emplace(id, name).second)
            Fail(at, "library " + std::to_string(id) + " defined twice");
    }
    // A library must be defined earlier in the stream than the class that names it; there is no
    // later pass to fill in a missing one.
    std::string_view Library(size_t at, int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail(at, "library " + std::to_string(id) + " is not defined");
        return it->second;
    }

    uint32_t IndexOf(int32_t id) const {
        // Takes any integer, including zero, negative and too large ones, so callers may pass ids
        // straight from the stream without checking them through Id first.
        if (id <= 0 || static_cast<size_t>(id) >= idIndex_.size()) return kNoObject;
        return idIndex_[static_cast<size_t>(id)];
    }
    // Appends the object and records where it went. Callers register a class or an array before
    // reading what it holds, so nested objects get higher indexes than their holder;
    // ResolveReferences counts on that order for its quick path.
    uint32_t NewObject(size_t at, int32_t id, Object object) {
        if (IndexOf(id) != kNoObject) Fail(at, "object " + std::to_string(id) + " defined twice");
        if (static_cast<size_t>(id) >= idIndex_.size())
            idIndex_.resize(
                std::min(std::max(static_cast<size_t>(id) + 1, idIndex_.size() * 2), bytes_.size() + 1),
                kNoObject);
        object.id = id;
        auto index = static_cast<uint32_t>(graph_.objects.size());
        graph_.objects.push_back(object);
        idIndex_[static_cast<size_t>(id)] = index;
        return index;
    }
    void Charge(size_t at, uint64_t n) {
        if (n > valueBudget_) Fail(at, "more values than a stream of this size can hold");
        valueBudget_ -= n;
    }
    // Reserves `n` value slots (filled in place, since nested objects append behind them).
    uint32_t Reserve(size_t at, uint64_t n) {
        // Charged before the resize, so an absurd count is refused before any memory is taken for
        // it.
        Charge(at, n);
        auto first = static_cast<uint32_t>(graph_.values.size());
        graph_.values.resize(graph_.values.size() + n);
        return first;
    }

    MemberType ReadTypeInfo(size_t at, BinaryType kind) {
        MemberType type{kind, PrimitiveType::None, {}, {}};
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                auto p = static_cast<PrimitiveType>(U8());
                // A width of 0 would make later reads consume nothing, so an unreadable primitive
                // type is stopped at its declaration.
                if (PrimitiveSize(p) == 0) Fail(at, Unsupported(p));
                type.primitive = p;
                break;
            }
            case BinaryType::SystemClass:
                type.className = String("class name");
                break;
            case BinaryType::Class: {
                type.className = String("class name");
                size_t libAt = pos_;
                // The library id follows the class name in the stream, so the two reads must stay
                // in this order.
                type.library = Library(libAt, I32());
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                Fail(at, "unknown binary type " + std::to_string(static_cast<int>(kind)));
        }
        return type;
    }

    // Expects the code byte to be consumed already and the position to be at the object's id; at
    // still points to the code byte for error messages. The depth test limits the C++ recursion
    // through ReadValue and back, so deep nesting ends in an Error and not in stack exhaustion.
    void ReadObjectRecord(uint8_t code, size_t at, int depth) {
        if (depth > kMaxDepth) Fail(at, "objects nested deeper than " + std::to_string(kMaxDepth));
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithMembersAndTypes:
                ReadClassWithTypes(at, false, depth);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ReadClassWithTypes(at, true, depth);
                break;
            case RecordType::ClassWithId:
                ReadClassWithId(at, depth);
                break;
            case RecordType::BinaryObjectString: {
                int32_t id = Id("string id");
                Object object;
                object.kind = ObjectKind::String;
                object.text = String("string");
                NewObject(at, id, object);
                break;
            }
            case RecordType::ArraySinglePrimitive:
                ReadArraySinglePrimitive(at);
                break;
            case RecordType::ArraySingleObject:
                ReadArraySingle(at, MemberType::Object(), depth);
                break;
            case RecordType::ArraySingleString:
                ReadArraySingle(at, MemberType::String(), depth);
                break;
            case RecordType::BinaryArray:
                ReadBinaryArray(at, depth);
                break;
            default:
                Fail(at, RecordName(code) + " where an object belongs");
        }
    }

    void ReadClassWithTypes(size_t at, bool system, int depth) {
        int32_t id = Id("object id");
        ClassLayout layout;
        layout.system = system;
        layout.name = String("class name");
        size_t countAt = pos_;
        // Each member needs at least two bytes, one for the length of its name and one for its
        // kind, so a count that the rest of the stream cannot hold fails before anything is
        // reserved.
        int32_t count = Count("member count", 2);
        if (count > kMaxMembers)
            Fail(countAt, "class " + std::string(layout.name) + " declares " + std::to_string(count) +
                              " members, more than " + std::to_string(kMaxMembers));
        layout.memberNames.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) layout.memberNames.push_back(String("member name"));
        Need(static_cast<size_t>(count));
        std::vector<BinaryType> kinds;
        kinds.reserve(static_cast<size_t>(count));
        // The stream lists the kinds of all members first and only then the extra details of each,
        // so reading takes two loops. For kinds A and B the bytes run A, B, details of A, details
        // of B.
        for (int32_t i = 0; i < count; ++i) kinds.push_back(static_cast<BinaryType>(U8()));
        layout.memberTypes.reserve(static_cast<size_t>(count));
        for (BinaryType kind : kinds) layout.memberTypes.push_back(ReadTypeInfo(pos_, kind));
        if (!system) {
            size_t libAt = pos_;
            layout.library = Library(libAt, I32());
        }
        // Later objects of the same class share this pointer through ReadClassWithId, so a layout
        // must keep its address while more layouts are added to the graph.
        const ClassLayout* shared = graph_.AddLayout(std::move(layout));
        ReadClassValues(at, id, shared, depth);
    }

    // Reads an object that borrows its layout from an earlier object of the same class, named by
    // that object's id. The id is looked up raw: IndexOf turns a bad one into kNoObject, and an id
    // that belongs to a string or an array fails the kind test.
    void ReadClassWithId(size_t at, int depth) {
        int32_t id = Id("object id");
        size_t metaAt = pos_;
        int32_t metadataId = I32();
        uint32_t meta = IndexOf(metadataId);
        if (meta == kNoObject || graph_.objects[meta].kind != ObjectKind::Class)
            Fail(metaAt, "class metadata " + std::to_string(metadataId) + " is not a class read before");
        ReadClassValues(at, id, graph_.objects[meta].layout, depth);
    }

    void ReadClassValues(size_t at, int32_t id, const ClassLayout* layout, int depth) {
        Object object;
        object.kind = ObjectKind::Class;
        object.layout = layout;
        object.count = static_cast<uint32_t>(layout->memberTypes.size());
        // Takes all member slots in one block before reading any of them, so they stay contiguous:
        // two members starting at slot 10 use 10 and 11, and whatever a nested object stores
        // begins at 12 or later.
        object.first = Reserve(at, object.count);
        // Registered before its members are read, so an object of the same class nested inside
        // this one can already name it as its class metadata.
        NewObject(at, id, object);
        for (uint32_t i = 0; i < object.count; ++i) {
            const MemberType& type = layout->memberTypes[i];
            Value v = type.kind == BinaryType::Primitive
                          ? Value::Bits(type.primitive, Raw(PrimitiveSize(type.primitive)))
                          : ReadValue(type, false, nullptr, depth);
            // Stored by index once v is complete. Reading v may append to the value table and move
            // it, so a pointer or reference to the slot taken beforehand could dangle.
            graph_.values[object.first + i] = v;
        }
    }

    // One member or array element of a declared type. A run of nulls is allowed only in arrays,
    // where `run` receives its length.
    Value ReadValue(const MemberType& type, bool inArray, uint32_t* run, int depth) {
        if (type.kind == BinaryType::Primitive)
            return Value::Bits(type.primitive, Raw(PrimitiveSize(type.primitive)));
        while (true) {
            size_t at = pos_;
            uint8_t code = U8();
            switch (static_cast<RecordType>(code)) {
                case RecordType::ObjectNull:
                    return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // Class members pass a null run pointer, so this test must come before the
                    // write through it.
                    if (!inArray) Fail(at, "a run of nulls outside an array");
                    uint32_t n = code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                     ? U8()
                                     : static_cast<uint32_t>(Count("null run", 0));
                    // A run of zero would leave the position in the array unchanged while still
                    // handing back a null.
                    if (n == 0) Fail(at, "an empty run of nulls");
                    *run = n;
                    return Value::Null();
                }
                case RecordType::MemberReference: {
                    int32_t id = Id("reference");
                    return Value::Ref(static_cast<uint32_t>(id));
                }
                case RecordType::MemberPrimitiveTyped: {
                    // A boxed primitive carries its own type, so it fits only a slot declared as a
                    // plain object.
                    if (type.kind != BinaryType::Object)
                        Fail(at, "a primitive value where " + type.Describe() + " is declared");
                    auto p = static_cast<PrimitiveType>(U8());
                    if (PrimitiveSize(p) == 0) Fail(at, Unsupported(p));
                    return Value::Bits(p, Raw(PrimitiveSize(p)));
                }
                // A library definition may stand in front of the value that needs it. It is
                // recorded, and the loop goes on to the next record, which must supply the value.
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                default:
                    break;
            }
            if (!DefinesObject(code)) Fail(at, RecordName(code) + " where a value belongs");
            // Peeks at the id and rewinds, because ReadObjectRecord reads it again itself but does
            // not return it.
            size_t idAt = pos_;
            int32_t id = Id("object id");
            pos_ = idAt;
            ReadObjectRecord(code, at, depth + 1);
            return Value::Ref(static_cast<uint32_t>(id));
        }
    }

    void ReadArraySinglePrimitive(size_t at) {
        int32_t id = Id("array id");
        size_t lengthAt = pos_;
        // The element width is unknown until the type byte that follows, so only the sign is
        // checked here. The test against the remaining bytes comes below, before any slots are
        // reserved.
        int32_t length = Count("array length", 0);
        auto p = static_cast<PrimitiveType>(U8());
        int width = PrimitiveSize(p);
        if (width == 0) Fail(pos_ - 1, Unsupported(p));
        if (static_cast<uint64_t>(length) * static_cast<uint64_t>(width) > bytes_.size() - pos_)
            Fail(lengthAt, "array length of " + std::to_string(length) + " runs past the end of the stream");
        ArrayShape shape{MemberType::Of(p), 1, {length, 0}};
        Object object;
        object.kind = ObjectKind::Array;
        object.shape = graph_.AddShape(shape);
        object.count = static_cast<uint32_t>(length);
        object.first = Reserve(at, object.count);
        NewObject(at, id, object);
        for (uint32_t i = 0; i < object.count; ++i)
            graph_.values[object.first + i] = Value::Bits(p, Raw(width));
    }

    void ReadArraySingle(size_t at, const MemberType& element, int depth) {
        int32_t id = Id("array id");
        int32_t length = Count("array length", 0);
        ReadArrayElements(at, id, ArrayShape{element, 1, {length, 0}}, static_cast<uint64_t>(length), depth);
    }

    void ReadBinaryArray(size_t at, int depth) {
        int32_t id = Id("array id");
        size_t typeAt = pos_;
        uint8_t arrayType = U8();
        if (arrayType > static_cast<uint8_t>(ArrayType::Rectangular))
            Fail(typeAt, arrayType <= 5 ? "arrays with lower bounds are not supported"
                                        : "unknown array type " + std::to_string(arrayType));
        size_t rankAt = pos_;
        int32_t rank = I32();
        // Every array type accepted here except the rectangular one must have rank 1; a
        // rectangular array may have rank 1 or 2.
        bool single = arrayType != static_cast<uint8_t>(ArrayType::Rectangular);
        if (rank < 1 || rank > 2 || (single && rank != 1))
            Fail(rankAt, "unsupported array rank " + std::to_string(rank));
        ArrayShape shape;
        shape.rank = static_cast<uint8_t>(rank);
        uint64_t total = 1;
        for (int32_t r = 0; r < rank; ++r) {
            shape.lengths[r] = Count("array length", 0);
            // At most two lengths below 2^31 are multiplied, so the product stays under 2^62 and
            // cannot wrap. A 3 by 4 array gives 12 elements, read as one flat sequence.
            total *= static_cast<uint64_t>(shape.lengths[r]);
        }
        if (total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Fail(rankAt, "array of " + std::to_string(total) + " elements is too large");
        size_t elemAt = pos_;
        shape.element = ReadTypeInfo(elemAt, static_cast<BinaryType>(U8()));
        // Only primitive elements have a fixed cost in bytes. Other arrays can be mostly runs of
        // nulls, so their total may exceed the stream; that is harmless to memory because no slots
        // are set aside from it.
        if (shape.element.kind == BinaryType::Primitive) {
            int width = PrimitiveSize(shape.element.primitive);
            if (total * static_cast<uint64_t>(width) > bytes_.size() - pos_)
                Fail(rankAt,
                     "array of " + std::to_string(total) + " elements runs past the end of the stream");
        }
        ReadArrayElements(at, id, shape, total, depth);
    }

    void ReadArrayElements(size_t at, int32_t id, const ArrayShape& shape, uint64_t total, int depth) {
        Object object;
        object.kind = ObjectKind::Array;
        object.shape = graph_.AddShape(shape);
        if (shape.element.kind == BinaryType::Primitive) {
            // Bare values, every one stored, nothing nested.
            object.first = Reserve(at, total);
            object.count = static_cast<uint32_t>(total);
            NewObject(at, id, object);
            for (uint32_t i = 0; i < object.count; ++i)
                graph_.values[object.first + i] = ReadValue(shape.element, true, nullptr, depth);
            return;
        }
        ReadReferenceElements(at, id, object, total, depth);
    }

    // The elements gather on a scratch stack (an array nested in an element pushes its own above
    // them) and are stored once complete, behind the objects nested in them. The nulls that end
    // the array are not stored (see Object::count): a list made with room for a thousand entries,
    // or emptied after holding them, is a few bytes of stream.
    void ReadReferenceElements(size_t at, int32_t id, const Object& object, uint64_t total, int depth) {
        const ArrayShape& shape = *object.shape;
        // Registered with its place and count still open, so that it precedes the objects nested
        // in it. Both are filled in after the loop.
        uint32_t index = NewObject(at, id, object);
        size_t mark = scratch_.size();
        uint64_t nulls = 0;  // read, stored only when an element follows them
        for (uint64_t i = 0; i < total;) {
            // ReadValue writes the run only for a folded run of nulls, so any other value counts
            // as one element.
            uint32_t run = 1;
            size_t valueAt = pos_;
            Value v = ReadValue(shape.element, true, &run, depth);
            if (run > total - i)
                Fail(valueAt, "a run of " + std::to_string(run) + " nulls overruns the array");
            i += run;
            if (v.kind == ValueKind::Null) {
                nulls += run;
                continue;
            }
            // Pays for an element together with the nulls held back before it. For A, null, null,
            // B and then 997 nulls, A costs 1 and B costs 3; the last nulls are never charged, and
            // the array of 1001 elements stores 4 values.
            Charge(valueAt, nulls + 1);
            scratch_.insert(scratch_.end(), nulls, Value::Null());
            scratch_.push_back(v);
            nulls = 0;
        }
        // Looked up again only after the loop, since nested objects may have made the object table
        // move.
        Object& stored = graph_.objects[index];
        stored.first = static_cast<uint32_t>(graph_.values.size());
        stored.count = static_cast<uint32_t>(scratch_.size() - mark);
        graph_.values.insert(graph_.values.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark),
                             scratch_.end());
        // Drops just this array's elements and leaves those of an enclosing, unfinished array
        // below the mark.
        scratch_.resize(mark);
    }

    // --- graph checks -------------------------------------------------------------------------
    // Turns the ids of references into places in the object table. The usual stream refers only
    // forward (to objects read later) or back to strings and primitive arrays, which refer to
    // nothing: such a graph has no cycle, and the same pass, from the last object to the first,
    // gives every object's height. Anything else takes the full search below.
    void ResolveReferences() {
        // Heights are held in one byte, so kMaxDepth has to stay below 255 for the additions of 1
        // not to wrap. Leaves are skipped by the loop and keep the starting height of 1.
        std::vector<uint8_t> height(graph_.objects.size(), 1);
        bool forwardOnly = true;
        for (size_t i = graph_.objects.size(); i-- > 0;) {
            const Object& object = graph_.objects[i];
            if (IsLeaf(object)) continue;
            uint8_t h = 1;
            for (uint32_t k = 0; k < object.count; ++k) {
                Value& v = graph_.values[object.first + k];
                if (v.kind != ValueKind::Ref) continue;
                uint32_t index = IndexOf(static_cast<int32_t>(v.object));
                if (index == kNoObject)
                    throw Error("object " + std::to_string(object.id) + " refers to object " +
                                std::to_string(v.object) + ", which the stream does not contain");
                // Replaces the id in place, so this pass can run only once over a graph; a second
                // run would read indexes as ids.
                v.object = index;
                // An index equal to i is an object that refers to itself. Leaves do not count,
                // since nothing can lead back from them.
                if (index <= i && !IsLeaf(graph_.objects[index])) forwardOnly = false;
                // Going from last to first, a forward target already has its final height. If
                // object 0 refers to 1 and 1 to string 2, the heights become 1 for 2, then 2 for
                // 1, then 3 for 0.
                if (forwardOnly) h = std::max<uint8_t>(h, static_cast<uint8_t>(height[index] + 1));
            }
            // Heights stop mattering once a backward reference is seen, but the loop carries on
            // because the remaining ids still need converting before CheckAcyclic can follow them.
            if (!forwardOnly) continue;
            if (h > kMaxDepth)
                throw Error("references nested deeper than " + std::to_string(kMaxDepth) + " below object " +
                            std::to_string(object.id));
            height[i] = h;
        }
        if (!forwardOnly) CheckAcyclic();
    }

    static bool IsLeaf(const Object& object) {
        return object.kind == ObjectKind::String ||
               (object.kind == ObjectKind::Array && object.shape->element.kind == BinaryType::Primitive);
    }

    // Depth-first over every reference, without recursion: a cycle, or a chain of references
    // longer than kMaxDepth, is refused before anything walks the graph. An object's height (the
    // longest chain below it) is known once its last child is done.
    void CheckAcyclic() {
        // kOpen means the object is on the current path, so meeting it again is a cycle. kDone
        // means its height is final and can be reused, so a shared object is searched only once.
        enum : uint8_t { kNew, kOpen, kDone };
        std::vector<uint8_t> state(graph_.objects.size(), kNew);
        std::vector<uint8_t> height(graph_.objects.size(), 0);
        struct Frame {
            uint32_t object;
            // The next slot to look at, kept in the frame so that the scan resumes after a child
            // instead of starting over.
            uint32_t next;
            uint8_t height;
        };
        std::vector<Frame> stack;
        auto visit = [&](uint32_t start) {
            if (state[start] != kNew) return;
            stack.push_back({start, 0, 1});
            state[start] = kOpen;
            while (!stack.empty()) {
                Frame& top = stack.back();
                const Object& object = graph_.objects[top.object];
                bool leaf =
                    object.kind == ObjectKind::String ||
                    (object.kind == ObjectKind::Array && object.shape->element.kind == BinaryType::Primitive);
                uint32_t child = kNoObject;
                while (!leaf && top.next < object.count && child == kNoObject) {
                    const Value& v = graph_.values[object.first + top.next++];
                    if (v.kind != ValueKind::Ref) continue;
                    if (state[v.object] == kDone) {
                        top.height =
                            std::max<uint8_t>(top.height, static_cast<uint8_t>(height[v.object] + 1));
                    } else if (state[v.object] == kOpen) {
                        throw Error("reference cycle: object " + std::to_string(object.id) +
                                    " refers back to object " + std::to_string(graph_.objects[v.object].id));
                    } else {
                        child = v.object;
                    }
                }
                if (child != kNoObject) {
                    // Limits the path while it is still growing; the later height test catches
                    // chains that become too long through an object finished earlier.
                    if (stack.size() >= kMaxDepth)
                        throw Error("references nested deeper than " + std::to_string(kMaxDepth) +
                                    " at object " + std::to_string(graph_.objects[child].id));
                    state[child] = kOpen;
                    // The push may move the stack and invalidate top, so the loop starts again and
                    // fetches it anew.
                    stack.push_back({child, 0, 1});
                    continue;
                }
                // Copied out because the frame is popped before its height is passed on to the
                // parent.
                uint8_t h = top.height;
                if (h > kMaxDepth)
                    throw Error("references nested deeper than " + std::to_string(kMaxDepth) +
                                " below object " + std::to_string(object.id));
                height[top.object] = h;
                state[top.object] = kDone;
                stack.pop_back();
                if (!stack.empty()) stack.back().height = std::max<uint8_t>(stack.back().height, h + 1);
            }
        };
        visit(graph_.root);
        // Covers objects that the root does not reach, so the no-cycle guarantee holds for the
        // whole table.
        for (uint32_t i = 0; i < graph_.objects.size(); ++i) visit(i);
    }

    ByteView bytes_;
    size_t pos_ = 0;
    // Value slots that may still be stored, counted down by Charge over the whole parse and never
    // refunded.
    uint64_t valueBudget_;
    // Shared by all arrays being read at the moment; each one works above the mark it noted at its
    // start.
    std::vector<Value> scratch_;
    int32_t rootId_ = 0;
    Graph& graph_;
    // Position in the object table for each stream id, with the id itself as subscript.
    std::vector<uint32_t> idIndex_;
    std::unordered_map<int32_t, std::string_view> libraries_;
};

}  // namespace

// Replaces what the graph held before. If it throws, the graph is left with whatever had been read
// or converted by then and should not be used.
void Parse(ByteView bytes, Graph& into) {
    Parser(bytes, into).Run();
}

Graph Parse(ByteView bytes) {
    Graph graph;
    Parse(bytes, graph);
    return graph;
}

// Catches malformed input and memory exhaustion, and lets any other exception through. The error
// pointer may be null, and on success the string behind it is left untouched.
std::optional<Graph> TryParse(ByteView bytes, std::string* error) {
    try {
        return Parse(bytes);
    } catch (const Error& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while reading the stream";
    }
    return std::nullopt;
}

}  // namespace Nrbf
