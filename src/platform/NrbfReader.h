#pragma once
// Reads one MS-NRBF stream into a Graph. Strict and bounded, because save files come from outside:
// every length is checked against the bytes left, counts of values are held to a budget in
// proportion to the stream, references must name objects of the stream, the graph must be free of
// cycles and not nested deeper than kMaxDepth, and the message must end exactly at the end of the
// bytes. Anything else is an Error naming the offset and what is wrong.
#include <optional>
#include <string>

#include "platform/NrbfGraph.h"

namespace Nrbf {

inline constexpr int kMaxDepth = 64;
inline constexpr int kMaxMembers = 4096;

// The graph's texts point into `bytes`, which must outlive it. Throws Error.
Graph Parse(ByteView bytes);
// The same into an existing graph, whose tables keep their room from one stream to the next.
void Parse(ByteView bytes, Graph& into);

// The same, reporting failure as a message instead.
std::optional<Graph> TryParse(ByteView bytes, std::string* error);

}  // namespace Nrbf
