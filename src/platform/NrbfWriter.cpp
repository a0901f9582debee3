/*
 * Turns a Graph into one binary stream. The root gets the first id, then objects are taken from a
 * first-in, first-out queue and each is written as a record followed by its values. A string is
 * written in place where it is first met, while a class or array object is queued and only
 * referenced there, so references can point forward to records that come later. Libraries draw ids
 * from the same counter as objects and are declared before the record that names them. Values that
 * do not fit their declared types or lengths raise Error.
 */
#include "platform/NrbfWriter.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

#include "platform/NrbfUtf8.h"

namespace Nrbf {
namespace {

// Holds the state of a single stream: the id counter, the library and metadata tables and the
// queue are not reset, so one Emitter serves one Run. The graph is held by reference and must
// outlive it.
class Emitter {
public:
    explicit Emitter(const Graph& graph) : graph_(graph), ids_(graph.objects.size(), 0) {}

    Bytes Run() {
        // Room for the usual stream: most values take 4 or 5 bytes, most objects a short header.
        out_.resize(graph_.values.size() * 5 + graph_.objects.size() * 16 + 1024);
        bool isNew = false;
        // The root is looked up before anything else, so it gets id 1, and a value that points
        // back to it finds an id and does not queue it again.
        int32_t rootId = Lookup(graph_.root, isNew);
        U8(RecordType::SerializedStreamHeader);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        queue_.push_back(graph_.root);
        while (!queue_.empty()) {
            uint32_t index = queue_.front();
            queue_.pop_front();
            WriteObject(index);
        }
        U8(RecordType::MessageEnd);
        // The buffer is kept larger than its contents, so the unused tail is cut off here.
        out_.resize(size_);
        return std::move(out_);
    }

private:
    // --- ids, as .NET's formatter spends them -------------------------------------------------
    // Objects are identified by their place in the graph (a built graph holds one string per text).
    int32_t Lookup(uint32_t index, bool& isNew) {
        if (havePrevious_ && previousIndex_ == index) {
            isNew = false;
            return ids_[index];
        }
        int32_t spent = NextId();
        // Zero marks an object without an id, which works because ids start at 1. The checked
        // access also stops an index outside the graph before WriteValue uses it on the objects.
        isNew = ids_.at(index) == 0;
        if (isNew) ids_[index] = spent;
        havePrevious_ = true;
        previousIndex_ = index;
        return ids_[index];
    }
    int32_t NextId() {
        // Stopping at the maximum keeps the increment below from overflowing.
        if (nextId_ == std::numeric_limits<int32_t>::max()) throw Error("too many objects for one stream");
        return nextId_++;
    }
    // The first call for a name writes a whole library record, so it must not be made once another
    // record has been started; later calls just return the id.
    int32_t LibraryId(std::string_view library) {
        auto it = libraryIds_.find(library);
        if (it != libraryIds_.end()) return it->second;
        int32_t id = NextId();
        havePrevious_ = false;  // .NET looks up a fresh string for it
        libraryIds_.emplace(library, id);
        U8(RecordType::BinaryLibrary);
        I32(id);
        String(library);
        return id;
    }
    // A class record names libraries by id, so they are written before it.
    void DeclareLibraries(const MemberType& type) {
        if (type.kind == BinaryType::Class) LibraryId(type.library);
    }

    // --- bytes --------------------------------------------------------------------------------
    uint8_t* Room(size_t n) {
        if (out_.size() - size_ < n) out_.resize(std::max(out_.size() * 2, size_ + n));
        uint8_t* at = out_.data() + size_;
        size_ += n;
        return at;
    }
    void U8(uint8_t v) { *Room(1) = v; }
    void U8(RecordType v) { U8(static_cast<uint8_t>(v)); }
    // Writes the lowest byte first whatever the host's byte order, so 300 in four bytes becomes 2C
    // 01 00 00.
    void Raw(uint64_t bits, int width) {
        uint8_t* at = Room(static_cast<size_t>(width));
        for (int i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
    void String(std::string_view text) {
        if (!IsValidUtf8(text)) {
            // The copy is stored in a member so that the view has text to point to. Repair comes
            // before the length is taken, since it can change the number of bytes.
            repaired_.push_back(RepairUtf8(text));
            text = repaired_.back();
        }
        if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw Error("string too long for the stream");
        auto length = static_cast<uint32_t>(text.size());
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. The test at the end lets an empty string still write its
        // single 0 byte.
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            U8(static_cast<uint8_t>(length ? b | 0x80 : b));
        } while (length);
        std::copy(text.begin(), text.end(), Room(text.size()));
    }
    void TypeInfo(const MemberType& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                // Relies on DeclareLibraries having run for this type; otherwise the lookup
                // throws.
                I32(libraryIds_.at(type.library));
                break;
            default:
                break;
        }
    }

    // --- objects ------------------------------------------------------------------------------
    void WriteObject(uint32_t index) {
        const Object& object = graph_.objects[index];
        int32_t id = ids_[index];
        switch (object.kind) {
            case ObjectKind::String:  // only a root string is ever queued
                U8(RecordType::BinaryObjectString);
                I32(id);
                String(object.text);
                return;
            case ObjectKind::Class:
                WriteClass(object, id);
                return;
            case ObjectKind::Array:
                WriteArray(object, id);
                return;
        }
    }

    void WriteClass(const Object& object, int32_t id) {
        const ClassLayout& layout = *object.layout;
        if (layout.memberTypes.size() != object.count || layout.memberNames.size() != object.count)
            throw Error("class " + std::string(layout.name) + " has values that do not match its members");
        if (!layout.system) LibraryId(layout.library);
        for (const MemberType& type : layout.memberTypes) DeclareLibraries(type);
        // Metadata is shared by the address of the layout, not by class name. The first object
        // with a layout spells out names and types, and later ones cite that object's id.
        auto known = metadataIds_.find(&layout);
        if (known != metadataIds_.end()) {
            U8(RecordType::ClassWithId);
            I32(id);
            I32(known->second);
        } else {
            metadataIds_.emplace(&layout, id);
            U8(layout.system ? RecordType::SystemClassWithMembersAndTypes
                             : RecordType::ClassWithMembersAndTypes);
            I32(id);
            String(layout.name);
            I32(static_cast<int32_t>(object.count));
            for (std::string_view name : layout.memberNames) String(name);
            // The kinds of all members come first and their extra details after, so the two loops
            // cannot be merged.
            for (const MemberType& type : layout.memberTypes) U8(static_cast<uint8_t>(type.kind));
            for (const MemberType& type : layout.memberTypes) TypeInfo(type);
            if (!layout.system) I32(libraryIds_.at(layout.library));
        }
        for (uint32_t i = 0; i < object.count; ++i)
            WriteValue(layout.memberTypes[i], graph_.values[object.first + i]);
    }

    void WriteValue(const MemberType& type, const Value& v) {
        // A declared primitive is written as bare bytes with no record or type code, so its type
        // must match the declaration exactly or a reader would misread what follows.
        if (type.kind == BinaryType::Primitive) {
            if (v.kind != ValueKind::Primitive || v.primitive != type.primitive)
                throw Error("a value that is not " + type.Describe() + " where " + type.Describe() +
                            " is declared");
            Raw(v.bits, PrimitiveSize(type.primitive));
            return;
        }
        switch (v.kind) {
            case ValueKind::Null:
                U8(RecordType::ObjectNull);
                return;
            case ValueKind::Primitive:
                // A primitive in an Object slot carries its own type code, because the declaration
                // does not tell a reader its width.
                if (type.kind != BinaryType::Object || PrimitiveSize(v.primitive) == 0)
                    throw Error("a primitive value where " + type.Describe() + " is declared");
                U8(RecordType::MemberPrimitiveTyped);
                U8(static_cast<uint8_t>(v.primitive));
                Raw(v.bits, PrimitiveSize(v.primitive));
                return;
            case ValueKind::Ref:
                break;
        }
        bool isNew = false;
        int32_t id = Lookup(v.object, isNew);
        const Object& target = graph_.objects[v.object];
        if (target.kind == ObjectKind::String && isNew) {
            U8(RecordType::BinaryObjectString);
            I32(id);
            String(target.text);
            return;
        }
        // An object is new only once, so it is queued once, and even a cycle of references comes
        // to an end.
        if (isNew) queue_.push_back(v.object);
        U8(RecordType::MemberReference);
        I32(id);
    }

    void WriteArray(const Object& object, int32_t id) {
        const ArrayShape& shape = *object.shape;
        // The factors are widened before multiplying: 65536 by 65536 gives 4294967296, which the
        // limit below refuses, where 32 bits would wrap to 0.
        uint64_t total = shape.rank == 2 ? uint64_t(shape.lengths[0]) * uint64_t(shape.lengths[1])
                                         : uint64_t(shape.lengths[0]);
        const MemberType& element = shape.element;
        // An array of references may store fewer elements than it has cells: the rest are null.
        bool references = element.kind != BinaryType::Primitive;
        if (shape.rank < 1 || shape.rank > 2 || total > uint64_t{std::numeric_limits<int32_t>::max()} ||
            object.count > total || (!references && object.count != total))
            throw Error("an array whose lengths do not match its elements");
        DeclareLibraries(element);
        if (shape.rank == 1 && element.kind == BinaryType::Primitive) {
            U8(RecordType::ArraySinglePrimitive);
            I32(id);
            I32(shape.lengths[0]);
            U8(static_cast<uint8_t>(element.primitive));
        } else if (shape.rank == 1 &&
                   (element.kind == BinaryType::Object || element.kind == BinaryType::String)) {
            U8(element.kind == BinaryType::Object ? RecordType::ArraySingleObject
                                                  : RecordType::ArraySingleString);
            I32(id);
            I32(shape.lengths[0]);
        } else {
            U8(RecordType::BinaryArray);
            I32(id);
            U8(static_cast<uint8_t>(shape.rank == 1 ? ArrayType::Single : ArrayType::Rectangular));
            I32(shape.rank);
            for (int r = 0; r < shape.rank; ++r) I32(shape.lengths[r]);
            U8(static_cast<uint8_t>(element.kind));
            TypeInfo(element);
        }
        // Nulls are counted and written as one run just before the next real value, which keeps
        // the cells in order. For null, null, A, null in an array of 6 cells, a run of 2 precedes
        // A, and the last null joins the 2 unstored cells in a run of 3.
        uint32_t nulls = 0;
        for (const Value& v : graph_.ValuesOf(object)) {
            if (element.kind != BinaryType::Primitive && v.kind == ValueKind::Null) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            WriteValue(element, v);
        }
        nulls += static_cast<uint32_t>(total - object.count);
        FlushNulls(nulls);
    }

    // Picks the shortest record for the run: 255 nulls still fit the one-byte count, 256 need the
    // four-byte one. Zero writes nothing, and the caller's counter is reset for the next run.
    void FlushNulls(uint32_t& nulls) {
        if (nulls == 1) {
            U8(RecordType::ObjectNull);
        } else if (nulls > 1 && nulls < 256) {
            U8(RecordType::ObjectNullMultiple256);
            U8(static_cast<uint8_t>(nulls));
        } else if (nulls >= 256) {
            U8(RecordType::ObjectNullMultiple);
            I32(static_cast<int32_t>(nulls));
        }
        nulls = 0;
    }

    const Graph& graph_;
    Bytes out_;
    // Bytes written so far; out_.size() is the room available and is never less.
    size_t size_ = 0;
    int32_t nextId_ = 1;
    std::vector<int32_t> ids_;
    std::unordered_map<std::string_view, int32_t> libraryIds_;
    std::unordered_map<const ClassLayout*, int32_t> metadataIds_;
    std::deque<uint32_t> queue_;
    std::deque<std::string> repaired_;
    bool havePrevious_ = false;
    uint32_t previousIndex_ = 0;
};

}  // namespace

Bytes Write(const Graph& graph) {
    // This also refuses an empty graph, where even index 0 is out of range.
    if (graph.root >= graph.objects.size()) throw Error("the graph has no root object");
    return Emitter(graph).Run();
}

}  // namespace Nrbf
