#pragma once
// What a frame asked of the renderer, for the benchmarks: a phone's GPU pays per draw call, and
// SDL's GL renderers merge consecutive copies of one texture with one blend mode into one call.

struct DrawCounts {
    int commands = 0;          // copies, fills and text lines handed to the renderer (or drawn directly)
    int batches = 0;           // runs of consecutive commands on one texture and blend mode: GL draw calls
    int kept = 0;              // renderers whose drawing came from the kept picture of the frame's back
    bool keptRedrawn = false;  // the kept picture was drawn anew in this frame
};
