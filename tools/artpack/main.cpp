// artpack: the build's pass over the generated art. Every sprite picture that artgen wrote is cut
// into its frames, each frame trimmed to its visible pixels, and the frames packed onto atlas
// pages no larger than 4096 x 4096 (2048 when that is enough) under Atlas/. Beside each packed
// picture goes PATH.pack.json, telling the game's loader where every frame's pixels now lie and
// where they sat in the untrimmed frame, so the pivot and the world placement do not change.
// A sheet gets pages of its own, one set for each group of frames the same animation states show
// (StateParts: a standing creature holds its idle frames, not its whole sheet), the small single
// pictures of a folder share theirs (a stage that draws one floor draws the others too), a larger
// one has its own (of a folder's exit buildings, camp buildings and portraits a stage or screen
// shows one or two, and a shared page would hold all); pictures without a transparent pixel are left as they
// are (the layout pictures, whose pixels the game reads, and the full-screen backdrops). Usage: artpack --dir
// GENERATED_DIR [--resources RESOURCE_DIR]
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PngIo.h"
#include "Shelf.h"
#include "StateParts.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
constexpr const char* kAtlasFolder = "Atlas";
constexpr int kSharedPageMax = 512;         // single pictures up to this size share their folder's pages...
constexpr long kSharedAreaMax = 128 * 128;  // ...and up to this many visible pixels

struct Frame {
    int left = 0, top = 0, w = 0, h = 0;  // the visible part, in the frame
    int part = 0;                         // frames of one part share pages (StateParts)
    ShelfBox box;
};
struct Source {
    std::string path;  // resource path, no extension
    Json pivot = Json::array({0.5, 0.5});
    Json ppu = 100;
    int width = 0, height = 0, fw = 0, fh = 0;
    std::vector<Frame> frames;
    bool packed = false;
    std::string group;
};

template <class F>
void ParallelFor(size_t n, F&& fn) {
    const size_t workers = std::max<size_t>(1, std::min<size_t>(n, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    std::exception_ptr error;
    std::mutex lock;
    auto run = [&] {
        for (size_t k; (k = next.fetch_add(1)) < n;) try {
                fn(k);
            } catch (...) {
                std::lock_guard<std::mutex> g(lock);
                if (!error) error = std::current_exception();
            }
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < workers; ++t) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads the sidecar and cuts the picture into frames the way the game's loader does.
bool Measure(const fs::path& dir, const StateParts& states, Source& s) {
    auto img = ReadPng((dir / (s.path + ".png")).string());
    if (!img) return false;
    s.width = img->width, s.height = img->height;
    const fs::path side = dir / (s.path + ".sprite.json");
    if (fs::exists(side)) {
        Json j = Json::parse(ReadAll(side));
        if (j.contains("pivot")) s.pivot = j["pivot"];
        if (j.contains("ppu")) s.ppu = j["ppu"];
        if (j.contains("frame")) s.fw = j["frame"][0].get<int>(), s.fh = j["frame"][1].get<int>();
    }
    if (s.fw <= 0 || s.fh <= 0 || s.fw > s.width || s.fh > s.height) s.fw = s.width, s.fh = s.height;
    bool opaque = true;
    for (int fy = 0; fy + s.fh <= s.height; fy += s.fh)
        for (int fx = 0; fx + s.fw <= s.width; fx += s.fw) {
            int x0 = s.fw, y0 = s.fh, x1 = -1, y1 = -1;
            for (int y = 0; y < s.fh; ++y)
                for (int x = 0; x < s.fw; ++x) {
                    const uint32_t a = img->At(fx + x, fy + y) >> 24;
                    if (a != 255) opaque = false;
                    if (a == 0) continue;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            Frame f;
            if (x1 >= 0) f.left = x0, f.top = y0, f.w = x1 - x0 + 1, f.h = y1 - y0 + 1;
            f.box.w = f.w, f.box.h = f.h;
            s.frames.push_back(f);
        }
    const bool single = s.frames.size() == 1;
    if (single && opaque) return false;
    const std::vector<int> parts = states.PartsOf(s.path, s.frames.size());
    for (size_t k = 0; k < s.frames.size(); ++k) s.frames[k].part = parts[k];
    if (s.fw > kMaxPage || s.fh > kMaxPage) return false;
    s.packed = true;
    const fs::path folder = fs::path(s.path).parent_path();
    const Frame& only = s.frames[0];
    const bool shared = single && only.w <= kSharedPageMax && only.h <= kSharedPageMax &&
                        static_cast<long>(only.w) * only.h <= kSharedAreaMax;
    s.group = shared ? (folder / "_pictures").generic_string() : s.path;
    return true;
}

struct Group {
    std::string name;
    std::vector<Source*> members;
};

// Each part on pages of its own, the group's pages numbered on from one part to the next.
bool PackParts(std::vector<ShelfBox>& boxes, const std::vector<int>& partOf, std::vector<ShelfPage>& pages) {
    pages.clear();
    const int parts = partOf.empty() ? 0 : *std::max_element(partOf.begin(), partOf.end()) + 1;
    for (int p = 0; p < parts; ++p) {
        std::vector<ShelfBox> mine;
        std::vector<size_t> where;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (partOf[i] == p) mine.push_back(boxes[i]), where.push_back(i);
        if (mine.empty()) continue;
        std::vector<ShelfPage> own;
        if (!ShelfPack(mine, own)) return false;
        for (size_t k = 0; k < mine.size(); ++k) {
            mine[k].page += static_cast<int>(pages.size());
            boxes[where[k]] = mine[k];
        }
        pages.insert(pages.end(), own.begin(), own.end());
    }
    return true;
}

size_t PackGroup(const fs::path& dir, Group& g) {
    std::vector<ShelfBox> boxes;
    std::vector<int> partOf;
    for (Source* s : g.members)
        for (Frame& f : s->frames) boxes.push_back(f.box), partOf.push_back(f.part);
    std::vector<ShelfPage> pages;
    if (!PackParts(boxes, partOf, pages)) throw std::runtime_error("a frame of " + g.name + " is too large");
    std::vector<Rgba8> images(pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        images[p].width = pages[p].w, images[p].height = pages[p].h;
        images[p].px.assign(static_cast<size_t>(pages[p].w) * pages[p].h, 0);
    }
    std::vector<std::string> pageNames;
    for (size_t p = 0; p < pages.size(); ++p)
        pageNames.push_back(std::string(kAtlasFolder) + "/" + g.name + "-" + std::to_string(p));
    size_t k = 0;
    for (Source* s : g.members) {
        auto img = ReadPng((dir / (s->path + ".png")).string());
        if (!img) throw std::runtime_error("cannot read back " + s->path);
        Json frames = Json::array();
        size_t n = 0;
        const int perRow = s->width / s->fw;
        for (Frame& f : s->frames) {
            f.box = boxes[k++];
            const int fx = static_cast<int>(n % static_cast<size_t>(perRow)) * s->fw;
            const int fy = static_cast<int>(n / static_cast<size_t>(perRow)) * s->fh;
            ++n;
            Rgba8& page = images[static_cast<size_t>(f.box.page)];
            for (int y = 0; y < f.h; ++y)
                std::memcpy(&page.px[static_cast<size_t>(f.box.y + y) * page.width + f.box.x],
                            &img->px[static_cast<size_t>(fy + f.top + y) * img->width + fx + f.left],
                            static_cast<size_t>(f.w) * 4);
            frames.push_back({f.box.page, f.box.x, f.box.y, f.w, f.h, f.left, f.top});
        }
        Json pack = {{"pivot", s->pivot},
                     {"ppu", s->ppu},
                     {"frame", {s->fw, s->fh}},
                     {"pages", Json::array()},
                     {"frames", frames}};
        // A member lists only the pages its frames are on; indices stay those of the group.
        for (const std::string& name : pageNames) pack["pages"].push_back(name);
        std::ofstream out(dir / (s->path + ".pack.json"));
        out << pack.dump() << "\n";
        if (!out) throw std::runtime_error("cannot write the pack of " + s->path);
    }
    for (size_t p = 0; p < pages.size(); ++p) WritePng((dir / (pageNames[p] + ".png")).string(), images[p]);
    return pages.size();
}
}  // namespace

int main(int argc, char** argv) {
    std::string dirArg, resourcesArg;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--dir")) dirArg = argv[i + 1];
        if (!std::strcmp(argv[i], "--resources")) resourcesArg = argv[i + 1];
    }
    if (dirArg.empty()) {
        std::fprintf(stderr, "usage: artpack --dir GENERATED_DIR [--resources RESOURCE_DIR]\n");
        return 2;
    }
    const fs::path dir(dirArg);
    try {
        // Start clean: pages and packs of pictures that are gone must not outlive them.
        fs::remove_all(dir / kAtlasFolder);
        std::vector<Source> sources;
        for (auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            const std::string rel = fs::relative(e.path(), dir).generic_string();
            if (rel.ends_with(".pack.json")) {
                fs::remove(e.path());
                continue;
            }
            // Review sheets are not game art.
            if (!rel.ends_with(".png") || rel.starts_with("Preview/")) continue;
            Source s;
            s.path = rel.substr(0, rel.size() - 4);
            sources.push_back(std::move(s));
        }
        std::sort(sources.begin(), sources.end(), [](auto& a, auto& b) { return a.path < b.path; });
        // The hand-written controllers of resources/ show generated sheets too.
        StateParts states;
        states.Read(dir);
        if (!resourcesArg.empty()) states.Read(resourcesArg);
        ParallelFor(sources.size(), [&](size_t i) { Measure(dir, states, sources[i]); });

        std::map<std::string, Group> groups;
        long long before = 0, after = 0;
        for (Source& s : sources) {
            if (!s.packed) continue;
            Group& g = groups[s.group];
            g.name = s.group;
            g.members.push_back(&s);
            before += static_cast<long long>(s.width) * s.height;
            for (const Frame& f : s.frames) after += static_cast<long long>(f.w) * f.h;
        }
        std::vector<Group*> list;
        for (auto& [name, g] : groups) list.push_back(&g);
        std::atomic<size_t> pageCount{0};
        ParallelFor(list.size(), [&](size_t i) { pageCount += PackGroup(dir, *list[i]); });
        std::printf(
            "artpack: %zu of %zu pictures packed onto %zu atlases (%zu pages), %.0f MB of pixels down to "
            "%.0f MB\n",
            static_cast<size_t>(
                std::count_if(sources.begin(), sources.end(), [](const Source& s) { return s.packed; })),
            sources.size(), list.size(), pageCount.load(), before * 4 / 1e6, after * 4 / 1e6);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artpack: %s\n", e.what());
        return 1;
    }
    return 0;
}
