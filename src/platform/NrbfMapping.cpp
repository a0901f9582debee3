/*
 * Holds the parts of the typed layer that need no template: the per-thread graph, error paths,
 * type names, the memory budget and the Int32[,] member. Reading resolves a reference to an
 * object, checks its shape, charges the budget and only then copies values out. Building goes the
 * other way, reserving value slots and then adding the object that points at them.
 */
#include "platform/NrbfMapping.h"

namespace Nrbf::Mapping {

Graph& ScratchGraph() {
    thread_local Graph graph;
    constexpr size_t kKeep = 4 << 20;
    // Tested on entry, so a large graph stays until the thread's next use. Assigning a new Graph
    // frees the tables, where Clear would keep their capacity. The returned graph may still hold
    // the previous contents, and a later use on the same thread overwrites it.
    if (graph.values.capacity() * sizeof(Value) + graph.objects.capacity() * sizeof(Object) > kKeep)
        graph = Graph();
    return graph;
}

// Recurses to the root, then adds one step per level on the way back. An index takes precedence
// over a member name and is attached without a dot.
std::string Path::Format() const {
    std::string text = parent ? parent->Format() : std::string();
    if (index >= 0) return text + "[" + std::to_string(index) + "]";
    if (!text.empty()) text += ".";
    return text + std::string(member);
}

std::string Names::QualifiedName(const MemberType& type) const {
    switch (type.kind) {
        case BinaryType::Primitive:
            return "System." + std::string(PrimitiveName(type.primitive)) + ", " + std::string(kCoreLibrary);
        case BinaryType::String:
            return "System.String, " + std::string(kCoreLibrary);
        case BinaryType::Class:
            return std::string(type.className) + ", " + std::string(type.library);
        default:
            return std::string(type.className);
    }
}

void ReadContext::Fail(const Path& path, const std::string& what) const {
    throw Error(path.Format() + ": " + what);
}

void ReadContext::Spend(uint64_t bytes, const Path& path) {
    // Comparing before subtracting keeps the unsigned budget from wrapping. A stream of 1000 bytes
    // starts with 16 × 1000 + 65536 = 81536.
    if (bytes > budget_) Fail(path, "the record would take far more memory than a stream of this size holds");
    budget_ -= bytes;
}

// Called once the value is known not to be a reference, so whatever is not null must be a
// primitive.
void ReadContext::Refuse(const Value& v, const Path& path, std::string_view expected) const {
    if (v.kind == ValueKind::Null) Fail(path, "null where " + std::string(expected) + " is required");
    Fail(path, "a primitive value where " + std::string(expected) + " is required");
}

const Object& ArrayTarget(ReadContext& ctx, const Value& v, const Path& path, const MemberType& element,
                          int rank) {
    std::string expected = "an array of " + element.Describe();
    if (rank == 2) expected += " [,]";
    const Object& array = ctx.Target(v, path, expected);
    // The kind is tested first because shape is set only for arrays. Comparing the element type
    // covers class name and library too.
    if (array.kind != ObjectKind::Array || array.shape->rank != rank || !(array.shape->element == element))
        ctx.Fail(path, "expected " + expected + ", found " + ctx.graph.Describe(array));
    return array;
}

void Field<IntMatrix>::Read(ReadContext& ctx, const Value& v, IntMatrix& out, const Path& path) {
    const Object& array = ArrayTarget(ctx, v, path, MemberType::Of(PrimitiveType::Int32), 2);
    // Charged before the matrix is allocated, so an oversized one fails without taking the memory.
    ctx.Spend(sizeof(int32_t) * uint64_t{array.count}, path);
    out = IntMatrix(array.shape->lengths[0], array.shape->lengths[1]);
    std::span<int32_t> cells = out.Cells();
    std::span<const Value> values = ctx.graph.ValuesOf(array);
    // The element type was checked for the whole array, so the cells are converted without a test
    // on each.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = values[i].AsInt32();
}

Value Field<IntMatrix>::Build(BuildContext& ctx, const IntMatrix& in) {
    Object array;
    array.kind = ObjectKind::Array;
    // The shape keeps both lengths even without cells: a 0 by 5 matrix reserves no values but is
    // still written as 0 by 5.
    array.shape = ctx.Shape(MemberType::Of(PrimitiveType::Int32), in.Rows(), in.Cols(), 2);
    array.count = static_cast<uint32_t>(in.Cells().size());
    array.first = ctx.Reserve(array.count);
    uint32_t i = array.first;
    for (int32_t cell : in.Cells()) ctx.graph.values[i++] = Value::Int32(cell);
    return Value::Ref(ctx.AddObject(array));
}

}  // namespace Nrbf::Mapping

namespace Nrbf {

std::optional<std::string> RootClassName(ByteView bytes, std::string* error) {
    std::optional<Graph> graph = TryParse(bytes, error);
    if (!graph) return std::nullopt;
    const Object& root = graph->objects[graph->root];
    if (root.kind != ObjectKind::Class) {
        if (error) *error = "the root object is " + graph->Describe(root) + ", not a record";
        return std::nullopt;
    }
    // Copied into a string because the layout's name is a view and the graph ends with this
    // function.
    return std::string(root.layout->name);
}

}  // namespace Nrbf
