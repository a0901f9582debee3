#pragma once
// Resources by path ("Enemies/Grotte/Ogre"), found through the index the build writes (the
// hand-authored resources/ folder wins over the generated art at the same path) and read through
// platform/ResourceFile. Paths that would leave those folders are refused.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

class Image;
class SpriteAsset;
class GameObject;
struct AnimController;
struct AudioClip;

namespace Resources {
// Where the resources are: the index file and the folder of each root it names (a root it names
// and this does not list is taken as a folder of that name, as in an Android package's assets).
struct Location {
    std::string index;
    std::vector<std::pair<std::string, std::string>> roots;  // name in the index, folder
};
// The build's: its generated index over resources/ and the generated art; on Android, the assets'.
Location BuiltIn();
// Reads the index at once (an unreadable one is logged and leaves no resource to find) and drops the
// caches. An empty index means BuiltIn().
void Use(Location where);
const Location& Where();

// Checks a resource path; on refusal *why says what is wrong.
bool IsValidPath(std::string_view path, std::string* why = nullptr);

std::shared_ptr<Image> LoadImage(std::string_view path);
// "PATH" (the whole picture or frame 0 of a sheet) or "PATH#k" (frame k).
std::shared_ptr<SpriteAsset> LoadSprite(std::string_view path);
// Every sprite in the folder, sorted by file name, every frame of a sheet in order.
std::vector<std::shared_ptr<SpriteAsset>> LoadAllSprites(std::string_view folder);
// Frames of one sheet.
std::vector<std::shared_ptr<SpriteAsset>> LoadSheet(std::string_view path);
std::shared_ptr<AnimController> LoadController(std::string_view path);
// withSound false: the clip's length alone (its bytes stay unread), what a silent run needs.
std::shared_ptr<AudioClip> LoadClip(std::string_view path, bool withSound = true);
// A raw file (with its extension) named by the index.
std::optional<std::string> ReadText(std::string_view pathWithExtension);
// The name ResourceFile opens for it.
std::optional<std::string> FindFile(std::string_view pathWithExtension);
bool TemplateExists(std::string_view path);

// Creates an instance of a template as a child of parent (or a root) at a local position.
// Unknown templates log once and return nullptr.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr, Vec3 localPosition = {});
// Starts decoding the pictures a scene file names (its sprites, its screens' pictures) on threads
// of their own, so its first frame finds them ready; nothing when the scene does not exist.
void DecodeSceneAhead(std::string_view sceneName);
// Loads a scene file's objects as roots; false when the scene does not exist.
bool LoadSceneObjects(std::string_view sceneName);

// Lets go of the decoded pixels of pictures read from files and not decoded again for idleFrames
// frames (their textures, if drawn, hold them); they are decoded anew when next wanted.
// Returns how many pictures let go.
int ReleaseIdle(int frame, int idleFrames);

// Short of memory: drops the cached sprite sheets, pictures and sounds nothing holds any more (those
// of stages and screens left behind); they load again when next asked for.
struct ReleasedCaches {
    int sheets = 0, pictures = 0, sounds = 0;
};
ReleasedCaches ReleaseUnused();

// Drops cached pictures, templates and controllers (tests; the end of the process).
void ClearCache();
}  // namespace Resources
