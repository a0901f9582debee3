#pragma once
// The typed layer between save records and the value model. A record is a plain struct that names
// its .NET class and lists its members in declaration order through one template:
//
//     static constexpr std::string_view ClassName = "QuestDatas";
//     template <class Self, class Visit> static void Members(Self& self, Visit&& visit) {
//         visit("Finished", self.Finished);
//         ...
//     }
//
// From that list, and the C++ type of each member, come the class layout written to the stream and
// the checks made on reading: the class name, the library, the member count, each member's name
// and declared type, and the kind of every object a member refers to. Member types and their
// stream types:
//
//     bool, int32_t, float            Boolean, Int32, Single
//     std::optional<std::string>      String (null allowed); std::string where null is refused
//     std::vector<int32_t>, <bool>    Int32[], Boolean[]
//     IntMatrix                       Int32[,]
//     List<E>                         System.Collections.Generic.List`1 of E
//     R, std::optional<R>             the record class R (null allowed with optional)
#include <concepts>
#include <cstdint>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/NrbfGraph.h"
#include "platform/NrbfIntMatrix.h"
#include "platform/NrbfList.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace Nrbf {

template <class T>
concept Record = std::is_class_v<T> && requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

namespace Mapping {

// A distinct address per C++ type, to key caches by type.
template <class T>
inline constexpr char kTag = 0;

// Where a value sits in the record ("InvDatas.Package[2].BonusSkill"), kept on the stack while
// reading descends and spelled out only for an error message.
struct Path {
    const Path* parent = nullptr;
    std::string_view member;
    int64_t index = -1;
    std::string Format() const;
};

// The type names of the stream, which depend on the library name, composed once per context.
class Names {
public:
    explicit Names(std::string_view libraryName) : library(libraryName) {}
    std::string_view library;

    template <class Make>
    std::string_view Cached(const void* tag, Make&& make) {
        for (const auto& [key, text] : cache_)
            if (key == tag) return text;
        std::string_view text = kept_.emplace_back(make());
        cache_.emplace_back(tag, text);
        return text;
    }
    // How a type is named inside a generic argument: "System.Int32, mscorlib, ..." or
    // "ItemsDatas, GameRecords, ...".
    std::string QualifiedName(const MemberType& type) const;

private:
    std::deque<std::string> kept_;
    std::vector<std::pair<const void*, std::string_view>> cache_;
};

class ReadContext {
public:
    ReadContext(const Graph& source, std::string_view library, size_t streamSize)
        : graph(source), names(library), budget_(16 * uint64_t{streamSize} + (uint64_t{1} << 16)) {}

    const Graph& graph;
    Names names;

    [[noreturn]] void Fail(const Path& path, const std::string& what) const;
    // What the record takes in memory is held to a multiple of the stream's size: shared strings
    // are copied for every member that refers to them, so a small file could otherwise expand.
    void Spend(uint64_t bytes, const Path& path);
    // The object a member refers to, or Fail: null is refused here, callers that allow it test
    // for it first.
    const Object& Target(const Value& v, const Path& path, std::string_view expected) const {
        if (v.kind != ValueKind::Ref) [[unlikely]]
            Refuse(v, path, expected);
        return graph.objects[v.object];
    }
    [[noreturn]] void Refuse(const Value& v, const Path& path, std::string_view expected) const;

    // A layout found to match a record type (by its tag) is not checked again: objects of a
    // class share the layout of the first of them.
    bool Verified(const ClassLayout* layout, const void* tag) const {
        auto it = verified_.find(layout);
        return it != verified_.end() && it->second == tag;
    }
    void MarkVerified(const ClassLayout* layout, const void* tag) { verified_[layout] = tag; }

private:
    uint64_t budget_;
    std::unordered_map<const ClassLayout*, const void*> verified_;
};

class BuildContext {
public:
    BuildContext(Graph& into, std::string_view library) : graph(into), names(library) { graph.Clear(); }
    Graph& graph;
    Names names;

    // One string object per text, so equal texts are written once.
    uint32_t AddString(std::string_view text) {
        auto [it, added] = strings_.try_emplace(text, 0);
        if (added) {
            Object object;
            object.kind = ObjectKind::String;
            object.text = text;
            it->second = AddObject(object);
        }
        return it->second;
    }

    uint32_t AddObject(const Object& object) {
        graph.objects.push_back(object);
        return static_cast<uint32_t>(graph.objects.size() - 1);
    }
    // Reserves `n` value slots; nested objects append behind them, so fill them by index.
    uint32_t Reserve(size_t n) {
        auto first = static_cast<uint32_t>(graph.values.size());
        graph.values.resize(graph.values.size() + n);
        return first;
    }
    template <class Make>
    const ClassLayout* Layout(const void* tag, Make&& make) {
        for (const auto& [key, layout] : layouts_)
            if (key == tag) return layout;
        const ClassLayout* layout = graph.AddLayout(make());
        layouts_.emplace_back(tag, layout);
        return layout;
    }
    const ArrayShape* Shape(const MemberType& element, int32_t rows, int32_t cols, uint8_t rank) {
        return graph.AddShape(ArrayShape{element, rank, {rows, cols}});
    }

private:
    std::vector<std::pair<const void*, const ClassLayout*>> layouts_;
    std::unordered_map<std::string_view, uint32_t> strings_;
};

// How much of the graph a record will take, counted before building it so that the graph's
// tables are allocated once.
struct Size {
    size_t objects = 0;
    size_t values = 0;
};

// The graph that reading and writing a record go through, one per thread, kept from one use to the
// next: a stage is read and written at every stage change, and a fresh process returns the tables of
// a large stage to the system after each use and faults them in again at the next, which costs as
// much as the work itself. A graph that grew past a few megabytes (a hostile file) is let go.
Graph& ScratchGraph();

template <class T>
struct Field;  // one specialisation per member type

template <class T>
using FieldOf = Field<std::remove_cvref_t<T>>;

// --- records ------------------------------------------------------------------------------------

template <Record R>
size_t MemberCount(const R& sample) {
    size_t count = 0;
    R::Members(sample, [&](std::string_view, const auto&) { ++count; });
    return count;
}

template <Record R>
void VerifyLayout(ReadContext& ctx, const ClassLayout& layout, const Path& path, const R& sample) {
    size_t count = MemberCount(sample);
    if (layout.memberNames.size() != count)
        ctx.Fail(path, "class " + std::string(R::ClassName) + " has " +
                           std::to_string(layout.memberNames.size()) + " members in the stream, expected " +
                           std::to_string(count));
    size_t i = 0;
    R::Members(sample, [&](std::string_view name, const auto& field) {
        if (layout.memberNames[i] != name)
            ctx.Fail(path, "member " + std::to_string(i + 1) + " is named \"" +
                               std::string(layout.memberNames[i]) + "\", expected \"" + std::string(name) +
                               "\"");
        MemberType want = FieldOf<decltype(field)>::Declared(ctx.names);
        if (!(layout.memberTypes[i] == want))
            ctx.Fail(Path{&path, name},
                     "declared as " + layout.memberTypes[i].Describe() + ", expected " + want.Describe());
        ++i;
    });
    ctx.MarkVerified(&layout, &kTag<R>);
}

template <Record R>
void ReadRecordObject(ReadContext& ctx, const Object& object, R& out, const Path& path) {
    if (object.kind != ObjectKind::Class)
        ctx.Fail(path,
                 "expected class " + std::string(R::ClassName) + ", found " + ctx.graph.Describe(object));
    if (!ctx.Verified(object.layout, &kTag<R>)) {
        if (object.layout->system || object.layout->name != R::ClassName)
            ctx.Fail(path,
                     "expected class " + std::string(R::ClassName) + ", found " + ctx.graph.Describe(object));
        if (object.layout->library != ctx.names.library)
            ctx.Fail(path, "class " + std::string(R::ClassName) + " belongs to library \"" +
                               std::string(object.layout->library) + "\", expected \"" +
                               std::string(ctx.names.library) + "\"");
        VerifyLayout(ctx, *object.layout, path, out);
    }
    ctx.Spend(sizeof(R), path);
    std::span<const Value> values = ctx.graph.ValuesOf(object);
    size_t i = 0;
    R::Members(out, [&](std::string_view name, auto& field) {
        FieldOf<decltype(field)>::Read(ctx, values[i++], field, Path{&path, name});
    });
}

template <Record R>
uint32_t BuildRecordObject(BuildContext& ctx, const R& in) {
    const ClassLayout* layout = ctx.Layout(&kTag<R>, [&] {
        ClassLayout made;
        made.name = R::ClassName;
        made.library = ctx.names.library;
        R::Members(in, [&](std::string_view name, const auto& field) {
            made.memberNames.push_back(name);
            made.memberTypes.push_back(FieldOf<decltype(field)>::Declared(ctx.names));
        });
        return made;
    });
    Object object;
    object.kind = ObjectKind::Class;
    object.layout = layout;
    object.count = static_cast<uint32_t>(layout->memberNames.size());
    object.first = ctx.Reserve(object.count);
    uint32_t index = ctx.AddObject(object);
    uint32_t i = object.first;
    R::Members(in, [&](std::string_view, const auto& field) {
        Value v = FieldOf<decltype(field)>::Build(ctx, field);
        ctx.graph.values[i++] = v;
    });
    return index;
}

template <Record R>
struct Field<R> {
    static MemberType Declared(Names& names) { return MemberType::Class(R::ClassName, names.library); }
    static void Count(const R& in, Size& size) {
        size.objects += 1;
        R::Members(in, [&](std::string_view, const auto& field) {
            size.values += 1;
            FieldOf<decltype(field)>::Count(field, size);
        });
    }
    static void Read(ReadContext& ctx, const Value& v, R& out, const Path& path) {
        ReadRecordObject(ctx, ctx.Target(v, path, R::ClassName), out, path);
    }
    static Value Build(BuildContext& ctx, const R& in) { return Value::Ref(BuildRecordObject(ctx, in)); }
};

// --- primitives ---------------------------------------------------------------------------------

template <class T>
struct PrimitiveOf;
template <>
struct PrimitiveOf<bool> {
    static constexpr PrimitiveType kType = PrimitiveType::Boolean;
};
template <>
struct PrimitiveOf<int32_t> {
    static constexpr PrimitiveType kType = PrimitiveType::Int32;
};
template <>
struct PrimitiveOf<float> {
    static constexpr PrimitiveType kType = PrimitiveType::Single;
};

template <class T>
concept Primitive = requires {
    PrimitiveOf<T>::kType;
};

template <Primitive T>
T FromValue(ReadContext& ctx, const Value& v, const Path& path) {
    if (v.kind != ValueKind::Primitive || v.primitive != PrimitiveOf<T>::kType)
        ctx.Fail(path, "expected " + std::string(PrimitiveName(PrimitiveOf<T>::kType)));
    if constexpr (std::is_same_v<T, bool>) {
        if (v.bits > 1) ctx.Fail(path, "Boolean value " + std::to_string(v.bits) + " is neither 0 nor 1");
        return v.bits == 1;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return v.AsInt32();
    } else {
        return v.AsSingle();
    }
}

template <Primitive T>
Value ToValue(T in) {
    if constexpr (std::is_same_v<T, bool>)
        return Value::Bool(in);
    else if constexpr (std::is_same_v<T, int32_t>)
        return Value::Int32(in);
    else
        return Value::Single(in);
}

template <Primitive T>
struct Field<T> {
    static MemberType Declared(Names&) { return MemberType::Of(PrimitiveOf<T>::kType); }
    static void Read(ReadContext& ctx, const Value& v, T& out, const Path& path) {
        out = FromValue<T>(ctx, v, path);
    }
    static void Count(T, Size&) {}
    static Value Build(BuildContext&, T in) { return ToValue(in); }
};

// --- strings ------------------------------------------------------------------------------------

template <>
struct Field<std::string> {
    static MemberType Declared(Names&) { return MemberType::String(); }
    static void Read(ReadContext& ctx, const Value& v, std::string& out, const Path& path) {
        const Object& target = ctx.Target(v, path, "a string");
        if (target.kind != ObjectKind::String)
            ctx.Fail(path, "expected a string, found " + ctx.graph.Describe(target));
        ctx.Spend(sizeof(std::string) + target.text.size(), path);
        out.assign(target.text);
    }
    static void Count(const std::string&, Size& size) { size.objects += 1; }
    static Value Build(BuildContext& ctx, const std::string& in) { return Value::Ref(ctx.AddString(in)); }
};

// --- null where allowed -------------------------------------------------------------------------

template <class T>
struct Field<std::optional<T>> {
    static MemberType Declared(Names& names) { return Field<T>::Declared(names); }
    static void Read(ReadContext& ctx, const Value& v, std::optional<T>& out, const Path& path) {
        if (v.kind == ValueKind::Null) {
            out.reset();
            return;
        }
        Field<T>::Read(ctx, v, out.emplace(), path);
    }
    static void Count(const std::optional<T>& in, Size& size) {
        if (in) Field<T>::Count(*in, size);
    }
    static Value Build(BuildContext& ctx, const std::optional<T>& in) {
        return in ? Field<T>::Build(ctx, *in) : Value::Null();
    }
};

// --- arrays -------------------------------------------------------------------------------------

// The array object a member refers to, checked for rank and element type.
const Object& ArrayTarget(ReadContext& ctx, const Value& v, const Path& path, const MemberType& element,
                          int rank);

template <Primitive T>
struct Field<std::vector<T>> {
    static MemberType Declared(Names&) { return MemberType::ArrayOf(PrimitiveOf<T>::kType); }
    static void Read(ReadContext& ctx, const Value& v, std::vector<T>& out, const Path& path) {
        const Object& array = ArrayTarget(ctx, v, path, MemberType::Of(PrimitiveOf<T>::kType), 1);
        ctx.Spend(sizeof(T) * uint64_t{array.count}, path);
        out.clear();
        out.reserve(array.count);
        for (const Value& e : ctx.graph.ValuesOf(array)) out.push_back(FromValue<T>(ctx, e, path));
    }
    static void Count(const std::vector<T>& in, Size& size) {
        size.objects += 1;
        size.values += in.size();
    }
    static Value Build(BuildContext& ctx, const std::vector<T>& in) {
        Object array;
        array.kind = ObjectKind::Array;
        array.shape = ctx.Shape(MemberType::Of(PrimitiveOf<T>::kType), static_cast<int32_t>(in.size()), 0, 1);
        array.count = static_cast<uint32_t>(in.size());
        array.first = ctx.Reserve(array.count);
        uint32_t i = array.first;
        for (T e : in) ctx.graph.values[i++] = ToValue<T>(e);
        return Value::Ref(ctx.AddObject(array));
    }
};

template <>
struct Field<IntMatrix> {
    static MemberType Declared(Names&) { return MemberType::SystemClass("System.Int32[,]"); }
    static void Read(ReadContext& ctx, const Value& v, IntMatrix& out, const Path& path);
    static void Count(const IntMatrix& in, Size& size) {
        size.objects += 1;
        size.values += in.Cells().size();
    }
    static Value Build(BuildContext& ctx, const IntMatrix& in);
};

// --- lists --------------------------------------------------------------------------------------

template <class E>
struct Field<List<E>> {
    using Element = FieldOf<E>;

    static MemberType Declared(Names& names) {
        return MemberType::SystemClass(names.Cached(&kTag<List<E>>, [&] {
            return "System.Collections.Generic.List`1[[" + names.QualifiedName(Element::Declared(names)) +
                   "]]";
        }));
    }
    // The declared type of the backing array member `_items`.
    static MemberType ItemsDeclared(Names& names) {
        MemberType element = Element::Declared(names);
        if (element.kind == BinaryType::Primitive) return MemberType::ArrayOf(element.primitive);
        return MemberType::Class(
            names.Cached(&kTag<E[]>, [&] { return std::string(element.className) + "[]"; }), element.library);
    }

    static void Read(ReadContext& ctx, const Value& v, List<E>& out, const Path& path) {
        MemberType declared = Declared(ctx.names);
        const Object& list = ctx.Target(v, path, declared.className);
        if (list.kind != ObjectKind::Class || !list.layout->system || list.layout->name != declared.className)
            ctx.Fail(path, "expected system class " + std::string(declared.className) + ", found " +
                               ctx.graph.Describe(list));
        VerifyListLayout(ctx, *list.layout, path);
        std::span<const Value> members = ctx.graph.ValuesOf(list);
        Path itemsPath{&path, "_items"};
        const Object& items = ArrayTarget(ctx, members[0], itemsPath, Element::Declared(ctx.names), 1);
        int32_t size = FromValue<int32_t>(ctx, members[1], Path{&path, "_size"});
        int32_t length = items.shape->lengths[0];
        if (size < 0 || size > length)
            ctx.Fail(path, "list size " + std::to_string(size) + " outside its backing array of " +
                               std::to_string(length));
        ctx.Spend(sizeof(E) * uint64_t(size), path);
        out.clear();
        out.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i)
            Element::Read(ctx, ctx.graph.ElementOf(items, static_cast<size_t>(i)), out.emplace_back(),
                          Path{&path, {}, i});
        out.StreamCapacity = length;
        out.StreamVersion = FromValue<int32_t>(ctx, members[2], Path{&path, "_version"});
    }

    static void VerifyListLayout(ReadContext& ctx, const ClassLayout& layout, const Path& path) {
        if (ctx.Verified(&layout, &kTag<List<E>>)) return;
        const std::string_view names[] = {"_items", "_size", "_version"};
        const MemberType types[] = {ItemsDeclared(ctx.names), MemberType::Of(PrimitiveType::Int32),
                                    MemberType::Of(PrimitiveType::Int32)};
        if (layout.memberNames.size() != 3)
            ctx.Fail(path,
                     "a list with " + std::to_string(layout.memberNames.size()) + " members, expected 3");
        for (size_t i = 0; i < 3; ++i) {
            if (layout.memberNames[i] != names[i])
                ctx.Fail(path, "list member " + std::to_string(i + 1) + " is named \"" +
                                   std::string(layout.memberNames[i]) + "\", expected \"" +
                                   std::string(names[i]) + "\"");
            if (!(layout.memberTypes[i] == types[i]))
                ctx.Fail(Path{&path, names[i]}, "declared as " + layout.memberTypes[i].Describe() +
                                                    ", expected " + types[i].Describe());
        }
        ctx.MarkVerified(&layout, &kTag<List<E>>);
    }

    // The length of the backing array to write: the one read from the file while it still fits.
    static int64_t Capacity(const List<E>& in) {
        auto size = static_cast<int64_t>(in.size());
        return in.StreamCapacity && *in.StreamCapacity >= size ? *in.StreamCapacity
                                                               : GrownCapacity(in.size());
    }
    // The spare room of a list of references is not stored (Object::count): it is nulls.
    static size_t Stored(const List<E>& in) {
        if constexpr (Primitive<E>) return static_cast<size_t>(Capacity(in));
        return in.size();
    }
    static void Count(const List<E>& in, Size& size) {
        size.objects += 2;
        size.values += 3 + Stored(in);
        for (const E& e : in) Element::Count(e, size);
    }

    static Value Build(BuildContext& ctx, const List<E>& in) {
        MemberType element = Element::Declared(ctx.names);
        const ClassLayout* layout = ctx.Layout(&kTag<List<E>>, [&] {
            ClassLayout made;
            made.name = Declared(ctx.names).className;
            made.system = true;
            made.memberNames = {"_items", "_size", "_version"};
            made.memberTypes = {ItemsDeclared(ctx.names), MemberType::Of(PrimitiveType::Int32),
                                MemberType::Of(PrimitiveType::Int32)};
            return made;
        });
        auto size = static_cast<int32_t>(in.size());
        int64_t capacity = Capacity(in);
        int32_t version = in.StreamVersion ? *in.StreamVersion : size;

        Object array;
        array.kind = ObjectKind::Array;
        array.shape = ctx.Shape(element, static_cast<int32_t>(capacity), 0, 1);
        array.count = static_cast<uint32_t>(Stored(in));
        array.first = ctx.Reserve(array.count);
        uint32_t slot = array.first;
        for (const E& e : in) {
            Value v = Element::Build(ctx, e);
            ctx.graph.values[slot++] = v;
        }
        // The spare room of the backing array holds what a new .NET array holds: zeros, or nulls
        // that are not stored.
        for (uint32_t end = array.first + array.count; slot < end;)
            ctx.graph.values[slot++] = Value::Bits(element.primitive, 0);

        Object list;
        list.kind = ObjectKind::Class;
        list.layout = layout;
        list.count = 3;
        list.first = ctx.Reserve(3);
        uint32_t arrayIndex = ctx.AddObject(array);
        ctx.graph.values[list.first] = Value::Ref(arrayIndex);
        ctx.graph.values[list.first + 1] = Value::Int32(size);
        ctx.graph.values[list.first + 2] = Value::Int32(version);
        return Value::Ref(ctx.AddObject(list));
    }
};

}  // namespace Mapping

// Reads a stream whose root is a record of class R. On failure returns nothing and, when `error`
// is given, a message naming what is wrong and where; never throws for bad input.
template <Record R>
std::optional<R> ReadRecord(ByteView bytes, std::string* error, const Options& options = {}) {
    try {
        Graph& graph = Mapping::ScratchGraph();
        Parse(bytes, graph);
        Mapping::ReadContext ctx(graph, options.library, bytes.size());
        R out;
        Mapping::ReadRecordObject(ctx, graph.objects[graph.root], out, Mapping::Path{nullptr, R::ClassName});
        return out;
    } catch (const Error& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while reading the stream";
    }
    return std::nullopt;
}

template <Record R>
Bytes WriteRecord(const R& record, const Options& options = {}) {
    Mapping::BuildContext ctx(Mapping::ScratchGraph(), options.library);
    Mapping::Size size;
    Mapping::Field<R>::Count(record, size);
    ctx.graph.objects.reserve(size.objects);
    ctx.graph.values.reserve(size.values);
    ctx.graph.root = Mapping::BuildRecordObject(ctx, record);
    return Write(ctx.graph);
}

// The class name of a stream's root object, to tell which record a file holds.
std::optional<std::string> RootClassName(ByteView bytes, std::string* error);

}  // namespace Nrbf
