#pragma once
// Which frames of a sheet are shown together: the animation states that show each frame, read from
// every animation controller (*.anim.json) of the art. A standing hero or a sleeping boss shows the
// few frames of one state; packed apart from the rest of the sheet, those frames are all a stage
// holds of it until the creature does something else.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class StateParts {
public:
    // Reads the controllers under each folder; an unreadable one is reported and skipped.
    void Read(const std::filesystem::path& folder);
    // The part of each of a sheet's `frames` frames, numbered from 0 in the order the parts first
    // appear: frames shown by the same states share a part, and frames no state shows (drawn by
    // the game's code, or not at all) share one too.
    std::vector<int> PartsOf(const std::string& sheet, size_t frames) const;

private:
    // sheet -> frame -> the states showing it ("controller#state", sorted); kAll for a state that
    // shows the whole sheet.
    std::map<std::string, std::map<long, std::vector<std::string>>> shown_;
};
