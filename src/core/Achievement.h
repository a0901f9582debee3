#pragma once
// The eight achievements, shared by all slots. Each is named once here, so an achievement asked for
// by a name that does not exist no longer builds.
enum class Achievement {
    Insecticide,  // the beetle queen killed
    DaemonLord,   // the daemon lord killed
    Butcher,      // a thousand enemies killed in all
    Experienced,  // hero level 10
    Veteran,      // hero level 30
    Collector,    // a hundred items picked up in all
    Millionaire,  // a million gold
    HerosItem,    // a legendary item bought
};
