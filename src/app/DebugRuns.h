#pragma once
// Debug runs for measuring (docs/performance.md); like the debug starts they never change what is
// saved beyond what the game's own transitions save.
//   --soak-stages N  the hero walks on through N stage changes, by the game's own "next stage"
//                    transition, printing resident memory after each; the run then quits, or
//                    with --soak-stand the hero stands on the last stage until --frames ends the
//                    run (its steady memory against the same stage started directly).
//   --busy-fight     20 enemies engaged round the hero and arrows kept flying, for the busy figures.
class Platform;
struct GameOptions;

void AttachDebugRuns(Platform& platform, const GameOptions& options);
