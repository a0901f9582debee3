#include "platform/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ResourceFile.h"
#include "platform/ResourceIndex.h"
#include "platform/TemplateBuilder.h"

using Json = nlohmann::json;

namespace {
struct Sheet {
    std::vector<std::shared_ptr<SpriteAsset>> frames;
};

struct Cache {
    std::optional<Resources::Location> where;  // unset until first wanted
    ResourceIndex index;
    std::map<std::string, std::shared_ptr<Image>, std::less<>> images;
    std::map<std::string, std::shared_ptr<Sheet>, std::less<>> sheets;
    std::map<std::string, std::shared_ptr<Json>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<AnimController>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> silentClips;  // lengths only
    std::set<std::string, std::less<>> missing;
    std::map<std::string, std::shared_ptr<Image>, std::less<>> pages;  // atlas pages by path
    std::vector<std::weak_ptr<Image>> lazy;  // every picture backed by a file, for ReleaseIdle
};

Cache& Raw() {
    static Cache c;
    return c;
}

Cache& C() {
    Cache& c = Raw();
    if (!c.where) {
        // Set before reading, so a failure to read does not try again on every lookup.
        c.where = Resources::BuiltIn();
        Resources::Use(*c.where);
    }
    return c;
}

bool Refuse(std::string_view path) {
    std::string why;
    if (Resources::IsValidPath(path, &why)) return false;
    Log::Once("Resources: refused path \"" + std::string(path) + "\": " + why);
    return true;
}

void Missing(std::string_view what, std::string_view path) {
    std::string key = std::string(what) + ":" + std::string(path);
    if (C().missing.insert(key).second)
        Log::Write("Resources: " + std::string(what) + " not found: " + std::string(path));
}

std::optional<std::string> ReadFile(const std::string& file) {
    return ResourceFile::Read(file);
}

// The file ResourceFile opens for an indexed path.
std::string FileIn(const std::string& root, std::string_view path) {
    for (const auto& [name, folder] : C().where->roots)
        if (name == root) return folder.empty() ? std::string(path) : folder + "/" + std::string(path);
    return root + "/" + std::string(path);
}

// Decoded pixels as Image keeps them (bytes r, g, b, a, rows from the top); empty on failure.
std::vector<uint32_t> DecodePixels(const std::string& file, std::string_view name, int* w = nullptr,
                                   int* h = nullptr) {
    std::vector<uint32_t> px;
    auto bytes = ResourceFile::Read(file);
    SDL_Surface* raw =
        bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1) : nullptr;
    if (!raw) {
        Log::Write("Resources: cannot read picture " + std::string(name) + ": " + IMG_GetError());
        return px;
    }
    // ABGR8888 is bytes r, g, b, a in memory on little-endian machines, the layout Image keeps.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return px;
    px.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, px.begin() + static_cast<long>(y) * s->w);
    }
    if (w) *w = s->w;
    if (h) *h = s->h;
    SDL_FreeSurface(s);
    return px;
}

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::string& file, int& w, int& h) {
    uint8_t b[24] = {};
    auto start = ResourceFile::ReadStart(file, sizeof b);
    if (!start || start->size() < sizeof b) return false;
    std::copy(start->begin(), start->end(), b);
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSig, kSig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR")
        return false;
    auto be = [&](int at) {
        return static_cast<int>(static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
                                static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3]);
    };
    w = be(16), h = be(20);
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// A picture read from its file only when its pixels are wanted, and again after they were let go.
std::shared_ptr<Image> LazyPicture(const std::string& file, std::string_view name) {
    int w = 0, h = 0;
    // Not a plain PNG (or a broken one): decode once to learn the size.
    if (!PngSize(file, w, h) && DecodePixels(file, name, &w, &h).empty()) return nullptr;
    std::string label(name);
    auto img = Image::FromSource(w, h, [file, label] { return DecodePixels(file, label); });
    img->name = label;
    C().lazy.push_back(img);
    return img;
}

// Where a resource file is found: the root it lies in and the file.
std::optional<std::pair<std::string, std::string>> Locate(std::string_view pathWithExtension) {
    if (Refuse(pathWithExtension)) return std::nullopt;
    const std::string* root = C().index.RootOf(pathWithExtension);
    if (!root) return std::nullopt;
    return std::make_pair(*root, FileIn(*root, pathWithExtension));
}

// The frames of a picture the build trimmed and packed onto atlas pages (tools/artpack): the
// pack beside the picture, in the same root, says where each frame's visible part lies.
bool LoadPacked(const std::string& root, std::string_view path, Sheet& sheet) {
    const std::string packPath = std::string(path) + ".pack.json";
    const std::string* packRoot = C().index.RootOf(packPath);
    if (!packRoot || *packRoot != root) return false;
    auto text = ReadFile(FileIn(root, packPath));
    if (!text) return false;
    try {
        Json j = Json::parse(*text);
        const float px = j["pivot"][0].get<float>(), py = j["pivot"][1].get<float>();
        const float ppu = j.value("ppu", 100.f);
        const int fw = j["frame"][0].get<int>(), fh = j["frame"][1].get<int>();
        std::vector<std::shared_ptr<Image>> pages;
        for (auto& name : j["pages"]) {
            std::string page = name.get<std::string>();
            auto& slot = C().pages[page];
            if (!slot) {
                // A page lies beside its pack, in the same root; one the index does not name is not read.
                const std::string* pageRoot = C().index.RootOf(page + ".png");
                if (!Resources::IsValidPath(page) || !pageRoot || *pageRoot != root) return false;
                slot = LazyPicture(FileIn(root, page + ".png"), page);
                if (!slot) return false;
            }
            pages.push_back(slot);
        }
        int k = 0;
        for (auto& f : j["frames"]) {
            const size_t page = f[0].get<size_t>();
            if (page >= pages.size()) return false;
            const int x = f[1].get<int>(), y = f[2].get<int>(), w = f[3].get<int>(), h = f[4].get<int>();
            const int left = f[5].get<int>(), top = f[6].get<int>();
            auto s = SpriteAsset::Create(pages[page], x - left, y - top, fw, fh, {px, py}, ppu);
            s->trimLeft = left, s->trimTop = top, s->storedWidth = w, s->storedHeight = h;
            s->name = std::string(path) + "#" + std::to_string(k++);
            sheet.frames.push_back(s);
        }
    } catch (const std::exception& e) {
        Log::Once("Resources: bad pack for " + std::string(path) + ": " + e.what());
        sheet.frames.clear();
        return false;
    }
    return true;
}

std::shared_ptr<Sheet> LoadSheetEntry(std::string_view path) {
    auto& cache = C().sheets;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto sheet = std::make_shared<Sheet>();
    auto where = Locate(std::string(path) + ".png");
    if (where && LoadPacked(where->first, path, *sheet)) {
        cache.emplace(std::string(path), sheet);
        return sheet;
    }
    auto img = Resources::LoadImage(path);
    if (img) {
        float px = 0.5f, py = 0.5f, ppu = 100;
        int fw = 0, fh = 0;
        if (auto meta = Resources::ReadText(std::string(path) + ".sprite.json")) {
            try {
                Json j = Json::parse(*meta);
                if (j.contains("pivot")) px = j["pivot"][0].get<float>(), py = j["pivot"][1].get<float>();
                ppu = j.value("ppu", 100.f);
                if (j.contains("frame")) fw = j["frame"][0].get<int>(), fh = j["frame"][1].get<int>();
            } catch (const std::exception& e) {
                Log::Once("Resources: bad sprite sidecar for " + std::string(path) + ": " + e.what());
            }
        }
        if (fw <= 0 || fh <= 0 || fw > img->Width() || fh > img->Height())
            fw = img->Width(), fh = img->Height();
        int k = 0;
        for (int y = 0; y + fh <= img->Height(); y += fh)
            for (int x = 0; x + fw <= img->Width(); x += fw) {
                auto s = SpriteAsset::Create(img, x, y, fw, fh, {px, py}, ppu);
                s->name = std::string(path) + "#" + std::to_string(k++);
                sheet->frames.push_back(s);
            }
    }
    cache.emplace(std::string(path), sheet);
    return sheet;
}

std::shared_ptr<Json> LoadTemplateJson(std::string_view path) {
    auto& cache = C().templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Json> j;
    if (auto text = Resources::ReadText(std::string(path) + ".prefab.json")) {
        try {
            j = std::make_shared<Json>(Json::parse(*text));
        } catch (const std::exception& e) {
            Log::Write("Resources: template " + std::string(path) + " is not valid JSON: " + e.what());
        }
    } else {
        Missing("template", path);
    }
    cache.emplace(std::string(path), j);
    return j;
}

// Where the "fmt " and "data" chunk headers of the build's sounds lie, with room for a chunk or two
// of notes before them.
constexpr size_t kWavHeadBytes = 1024;

// The length of the data chunk counts, not the bytes present: a file's first bytes are enough.
float WavSeconds(const std::vector<uint8_t>& b) {
    // Walk the RIFF chunks for "fmt " and "data"; anything odd just gives 0 seconds.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return 0;
    uint32_t byteRate = 0, dataLen = 0;
    size_t p = 12;
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (static_cast<uint32_t>(b[at + 3]) << 24));
    };
    while (p + 8 <= b.size()) {
        std::string id(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p) + 4);
        uint32_t len = u32(p + 4);
        if (id == "fmt " && p + 20 <= b.size()) byteRate = u32(p + 16);
        if (id == "data") dataLen = len;
        p += 8 + len + (len & 1);
    }
    return byteRate ? static_cast<float>(dataLen) / static_cast<float>(byteRate) : 0;
}
}  // namespace

namespace Resources {
Location BuiltIn() {
#ifdef __ANDROID__
    // The package's assets hold the index at their top and each root as a folder of its name.
    return {"index.txt", {}};
#else
    return {std::string(STONECRAWL_GENERATED_DIR) + "/index.txt",
            {{"resources", STONECRAWL_RESOURCE_DIR}, {"generated", STONECRAWL_GENERATED_DIR}}};
#endif
}

void Use(Location where) {
    if (where.index.empty()) where = BuiltIn();
    Cache& c = Raw();
    c.where = std::move(where);
    c.index = {};
    ClearCache();
    auto text = ResourceFile::Read(c.where->index);
    if (!text) {
        Log::Write("Resources: cannot read the index " + c.where->index + "; no resource can be found");
        return;
    }
    std::string why;
    if (auto index = ResourceIndex::Parse(*text, &why))
        c.index = std::move(*index);
    else
        Log::Write("Resources: the index " + c.where->index + " is unusable (" + why +
                   "); no resource can be found");
}

const Location& Where() {
    return *C().where;
}

bool IsValidPath(std::string_view path, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    if (path.empty()) return fail("empty path");
    if (path.size() > 400) return fail("path too long");
    if (path.front() == '/') return fail("absolute paths are not resources");
    if (path.find('\\') != std::string_view::npos) return fail("backslash in path");
    if (path.find('\0') != std::string_view::npos) return fail("NUL in path");
    if (path.size() > 1 && path[1] == ':') return fail("drive letters are not resources");
    std::string_view rest = path;
    while (true) {
        size_t slash = rest.find('/');
        std::string_view seg = rest.substr(0, slash);
        if (seg.empty()) return fail("empty path segment");
        if (seg == "." || seg == "..") return fail("'.' and '..' may not leave the resource folder");
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::optional<std::string> FindFile(std::string_view pathWithExtension) {
    auto where = Locate(pathWithExtension);
    if (!where) return std::nullopt;
    return where->second;
}

std::optional<std::string> ReadText(std::string_view pathWithExtension) {
    auto file = FindFile(pathWithExtension);
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<Image> LoadImage(std::string_view path) {
    auto& cache = C().images;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Image> img;
    if (auto file = FindFile(std::string(path) + ".png"))
        img = LazyPicture(*file, path);
    else if (IsValidPath(path))
        Missing("picture", path);
    cache.emplace(std::string(path), img);
    return img;
}

std::vector<std::shared_ptr<SpriteAsset>> LoadSheet(std::string_view path) {
    return LoadSheetEntry(path)->frames;
}

std::shared_ptr<SpriteAsset> LoadSprite(std::string_view path) {
    size_t hash = path.rfind('#');
    int index = 0;
    std::string_view base = path;
    if (hash != std::string_view::npos) {
        base = path.substr(0, hash);
        try {
            index = std::stoi(std::string(path.substr(hash + 1)));
        } catch (const std::exception&) {
            Log::Once("Resources: bad frame number in " + std::string(path));
            return nullptr;
        }
    }
    auto sheet = LoadSheetEntry(base);
    if (index < 0 || index >= static_cast<int>(sheet->frames.size())) {
        if (!sheet->frames.empty())
            Log::Once("Resources: no frame " + std::to_string(index) + " in " + std::string(base));
        return nullptr;
    }
    return sheet->frames[static_cast<size_t>(index)];
}

std::vector<std::shared_ptr<SpriteAsset>> LoadAllSprites(std::string_view folder) {
    std::vector<std::shared_ptr<SpriteAsset>> out;
    if (Refuse(folder)) return out;
    for (const std::string& n : C().index.NamesIn(folder, ".png")) {
        auto frames = LoadSheet(std::string(folder) + "/" + n);
        out.insert(out.end(), frames.begin(), frames.end());
    }
    return out;
}

std::shared_ptr<AnimController> LoadController(std::string_view path) {
    auto& cache = C().controllers;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<AnimController> ctrl;
    auto text = ReadText(std::string(path) + ".anim.json");
    if (!text) {
        if (IsValidPath(path)) Missing("animation controller", path);
    } else {
        try {
            Json j = Json::parse(*text);
            ctrl = std::make_shared<AnimController>();
            ctrl->path = std::string(path);
            size_t slash = path.rfind('/');
            ctrl->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
            ctrl->defaultState = j.value("default", "");
            for (auto& [name, s] : j.at("states").items()) {
                AnimState st;
                st.name = name;
                st.fps = s.value("fps", 10.f);
                st.loop = s.value("loop", true);
                if (s.contains("sheet")) {
                    auto frames = LoadSheet(s["sheet"].get<std::string>());
                    if (s.contains("frames")) {
                        for (int k : s["frames"].get<std::vector<int>>())
                            if (k >= 0 && k < static_cast<int>(frames.size()))
                                st.frames.push_back(frames[static_cast<size_t>(k)]);
                    } else {
                        st.frames = frames;
                    }
                }
                if (s.contains("sprites"))
                    for (auto& p : s["sprites"]) st.frames.push_back(LoadSprite(p.get<std::string>()));
                if (s.contains("events"))
                    for (auto& e : s["events"]) {
                        AnimEvent ev;
                        ev.frame = e.value("frame", 0);
                        ev.call = e.value("call", "");
                        ev.arg.i = e.value("int", 0);
                        ev.arg.f = e.value("float", 0.f);
                        ev.arg.s = e.value("string", "");
                        st.events.push_back(ev);
                    }
                std::stable_sort(st.events.begin(), st.events.end(),
                                 [](const AnimEvent& a, const AnimEvent& b) { return a.frame < b.frame; });
                ctrl->states.emplace(name, std::move(st));
            }
        } catch (const std::exception& e) {
            Log::Write("Resources: animation controller " + std::string(path) + " unreadable: " + e.what());
            ctrl = nullptr;
        }
    }
    cache.emplace(std::string(path), ctrl);
    return ctrl;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view path, bool withSound) {
    auto& cache = withSound ? C().clips : C().silentClips;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = FindFile(std::string(path) + ".wav")) {
        // Without sound only the length matters, and the headers that give it open the file.
        if (auto bytes = withSound ? ReadFile(*file) : ResourceFile::ReadStart(*file, kWavHeadBytes)) {
            clip = std::make_shared<AudioClip>();
            clip->name = std::string(path);
            clip->bytes.assign(bytes->begin(), bytes->end());
            clip->seconds = WavSeconds(clip->bytes);
            if (!withSound) clip->bytes.clear();
        }
    } else if (IsValidPath(path)) {
        Missing("sound", path);
    }
    cache.emplace(std::string(path), clip);
    return clip;
}

bool TemplateExists(std::string_view path) {
    return LoadTemplateJson(path) != nullptr;
}

GameObject* Instantiate(std::string_view path, GameObject* parent, Vec3 localPosition) {
    if (Refuse(path)) return nullptr;
    auto j = LoadTemplateJson(path);
    if (!j) return nullptr;
    return TemplateBuilder::Build(*j, parent, std::string(path), &localPosition);
}

void DecodeSceneAhead(std::string_view sceneName) {
    // A thread each: a scene names a backdrop or two, and more would only compete for the cores.
    constexpr size_t kMostAhead = 4;
    auto text = ReadText("Scenes/" + std::string(sceneName) + ".scene.json");
    if (!text) return;  // LoadSceneObjects says so
    Json j = Json::parse(*text, nullptr, false);
    std::set<const Image*> started;
    // Every text of the scene that names a picture: its sprites' and its screens' fields.
    auto walk = [&](auto& self, const Json& v) -> void {
        if (v.is_object() || v.is_array()) {
            for (const auto& child : v) self(self, child);
            return;
        }
        if (!v.is_string()) return;
        const std::string& path = v.get_ref<const std::string&>();
        if (!IsValidPath(path) || !C().index.RootOf(path + ".png")) return;
        for (const auto& frame : LoadSheetEntry(path)->frames)
            if (frame && frame->image && started.size() < kMostAhead &&
                started.insert(frame->image.get()).second)
                frame->image->DecodeAhead();
    };
    if (!j.is_discarded()) walk(walk, j);
}

bool LoadSceneObjects(std::string_view sceneName) {
    std::string path = "Scenes/" + std::string(sceneName) + ".scene.json";
    auto text = ReadText(path);
    if (!text) {
        Missing("scene", sceneName);
        return false;
    }
    try {
        Json j = Json::parse(*text);
        TemplateBuilder::BuildScene(j, path);
    } catch (const std::exception& e) {
        Log::Write("Resources: scene " + std::string(sceneName) + " unreadable: " + e.what());
        return false;
    }
    return true;
}

void ClearCache() {
    auto& c = Raw();
    c.images.clear();
    c.sheets.clear();
    c.templates.clear();
    c.controllers.clear();
    c.clips.clear();
    c.silentClips.clear();
    c.missing.clear();
    c.pages.clear();
    c.lazy.clear();
}

int ReleaseIdle(int frame, int idleFrames) {
    auto& lazy = C().lazy;
    std::erase_if(lazy, [](const std::weak_ptr<Image>& w) { return w.expired(); });
    int released = 0;
    for (auto& w : lazy)
        if (auto img = w.lock())
            if (img->HasPixels() && img->Width() * img->Height() > 0 &&
                frame - img->DecodedAt() > idleFrames) {
                img->DropPixels();
                ++released;
            }
    return released;
}

ReleasedCaches ReleaseUnused() {
    auto& c = C();
    ReleasedCaches out;
    // Held by the cache alone: nothing on the current scene uses it, and it loads again if wanted.
    const auto alone = [](const auto& p) { return p && p.use_count() == 1; };
    out.sheets = static_cast<int>(std::erase_if(c.sheets, [&](const auto& kv) {
        return alone(kv.second) && std::all_of(kv.second->frames.begin(), kv.second->frames.end(), alone);
    }));
    // A picture the game has drawn on is its own, not a copy of a file: it stays.
    const auto freeImage = [&](const auto& kv) { return alone(kv.second) && kv.second->Reloadable(); };
    out.pictures = static_cast<int>(std::erase_if(c.images, freeImage) + std::erase_if(c.pages, freeImage));
    out.sounds = static_cast<int>(std::erase_if(c.clips, [&](const auto& kv) { return alone(kv.second); }));
    std::erase_if(c.silentClips, [&](const auto& kv) { return alone(kv.second); });
    return out;
}

// The template builder needs nested templates by path.
std::shared_ptr<const nlohmann::json> TemplateJson(std::string_view path) {
    return LoadTemplateJson(path);
}
}  // namespace Resources
