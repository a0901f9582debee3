/*
 * Turns a JSON node into a scene object with components and children, laying the node over the
 * template it names. Build and BuildScene raise World::buildDepth, walk the nodes through
 * BuildNode and lower it again; queued Awake calls run when it is back at 0. Component values pass
 * through Configure, where Describe pulls its declared fields out of a JsonFields reader.
 */
#include "platform/TemplateBuilder.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/World.h"

using Json = nlohmann::json;

namespace {
// Child levels and template expansions count together: depth 24 is still built, depth 25 is
// refused.
constexpr int kMaxDepth = 24;

// Reads the fields a component asks for in Describe. An absent key leaves the variable as it was,
// so defaults and template values survive; a value that cannot be converted throws into Configure.
class JsonFields : public Fields {
public:
    explicit JsonFields(const Json& j) : j_(j) {}
    std::set<std::string> used;

    void Field(const char* n, int& v) override { Get(n, v); }
    void Field(const char* n, float& v) override { Get(n, v); }
    void Field(const char* n, bool& v) override { Get(n, v); }
    void Field(const char* n, std::string& v) override { Get(n, v); }
    void Field(const char* n, std::vector<int>& v) override { Get(n, v); }
    void Field(const char* n, std::vector<float>& v) override { Get(n, v); }
    void Field(const char* n, std::vector<std::string>& v) override { Get(n, v); }
    void Field(const char* n, Vec2& v) override {
        if (const Json* a = Take(n)) v = {a->at(0).get<float>(), a->at(1).get<float>()};
    }
    void Field(const char* n, Vec3& v) override {
        if (const Json* a = Take(n))
            v = {a->at(0).get<float>(), a->at(1).get<float>(), a->size() > 2 ? a->at(2).get<float>() : 0};
    }
    void Field(const char* n, Color& v) override {
        if (const Json* a = Take(n))
            v = {a->at(0).get<float>(), a->at(1).get<float>(), a->at(2).get<float>(),
                 a->size() > 3 ? a->at(3).get<float>() : 1};
    }
    void Field(const char* n, std::shared_ptr<SpriteAsset>& v) override {
        if (const Json* a = Take(n))
            v = a->is_null() ? nullptr : Resources::LoadSprite(a->get<std::string>());
    }
    void Field(const char* n, std::shared_ptr<Image>& v) override {
        if (const Json* a = Take(n)) v = a->is_null() ? nullptr : Resources::LoadImage(a->get<std::string>());
    }

private:
    const Json* Take(const char* n) {
        auto it = j_.find(n);
        if (it == j_.end()) return nullptr;
        used.insert(n);
        return &*it;
    }
    template <class T>
    void Get(const char* n, T& v) {
        if (const Json* a = Take(n)) v = a->get<T>();
    }
    const Json& j_;
};

Vec3 ReadVec3(const Json& a, Vec3 fallback) {
    if (!a.is_array() || a.size() < 2) return fallback;
    return {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : 0};
}

GameObject* BuildNode(const Json& node, GameObject* parent, const std::string& source, int depth);

// Templates being expanded, outermost first: a template that includes itself is broken data.
std::vector<std::string> g_expanding;
bool g_broken = false;

// Siblings may use the same template, because a path is listed only while it is being expanded. A
// using B using A is caught when the list holds A and B.
GameObject* BuildFromTemplate(const std::string& path, GameObject* parent, int depth) {
    if (std::find(g_expanding.begin(), g_expanding.end(), path) != g_expanding.end()) {
        Log::Once("Template " + path + " includes itself; nothing is created");
        // Null alone would let BuildNode carry on with a plain object, so the flag tells the
        // outermost Build to discard the whole tree.
        g_broken = true;
        return nullptr;
    }
    auto j = Resources::TemplateJson(path);
    if (!j) return nullptr;
    g_expanding.push_back(path);
    GameObject* obj = BuildNode(*j, parent, path, depth + 1);
    g_expanding.pop_back();
    return obj;
}

// Starts from the named template if that yields an object, otherwise from a new one, then applies
// the node's own values. Whatever the node omits keeps its earlier value.
GameObject* BuildNode(const Json& node, GameObject* parent, const std::string& source, int depth) {
    if (depth > kMaxDepth) {
        Log::Once("Template " + source + ": templates nested too deep (a template including itself?)");
        return nullptr;
    }
    World& world = World::Current();
    GameObject* obj = nullptr;
    if (auto t = node.find("template"); t != node.end() && t->is_string())
        obj = BuildFromTemplate(t->get<std::string>(), parent, depth);
    if (!obj) obj = world.Create(node.value("name", "GameObject"), parent);
    if (node.contains("name")) obj->name = node["name"].get<std::string>();
    if (node.contains("position")) obj->localPosition = ReadVec3(node["position"], obj->localPosition);
    if (node.contains("scale")) obj->localScale = ReadVec3(node["scale"], obj->localScale);
    // A two-number scale such as [2, 3] comes back from ReadVec3 as (2, 3, 0); z becomes 1 so the
    // object is not flattened.
    if (obj->localScale.z == 0) obj->localScale.z = 1;
    obj->localRotation = node.value("rotation", obj->localRotation);
    obj->activeSelf = node.value("active", obj->activeSelf);

    if (auto comps = node.find("components"); comps != node.end()) {
        for (const Json& c : *comps) {
            std::string type = c.value("type", "");
            Component* target = nullptr;
            // A component the object already has is reused, so a node can change single fields of
            // its template's component. Two entries of one type therefore configure the same
            // component.
            for (auto& existing : obj->Components())
                if (type == existing->TypeName()) target = existing.get();
            if (!target) {
                auto made = Registry::Create(type);
                if (!made) {
                    Log::Once("Template " + source + ": no component class named \"" + type + "\"");
                    continue;
                }
                // Adding before Configure works because buildDepth is above 0 here: Awake is
                // queued and later sees the configured fields.
                target = obj->AddComponent(std::move(made));
            }
            TemplateBuilder::Configure(*target, c, source);
        }
    }
    if (auto kids = node.find("children"); kids != node.end())
        for (const Json& k : *kids) BuildNode(k, obj, source, depth + 1);
    return obj;
}
}  // namespace

namespace TemplateBuilder {
// Fields read before a bad value keep their new values, and the build goes on.
void Configure(Component& c, const Json& fields, const std::string& source) {
    JsonFields f(fields);
    try {
        c.Describe(f);
    } catch (const std::exception& e) {
        Log::Once("Template " + source + ": bad value for " + c.TypeName() + ": " + e.what());
    }
    for (auto& [k, v] : fields.items())
        if (k != "type" && !f.used.count(k))
            Log::Once("Template " + source + ": " + c.TypeName() + " has no field \"" + k + "\"");
}

GameObject* Build(const Json& node, GameObject* parent, const std::string& source,
                  const Vec3* localPosition) {
    World& world = World::Current();
    ++world.buildDepth;
    GameObject* obj = nullptr;
    const bool outermost = world.buildDepth == 1;
    if (outermost) g_broken = false, g_expanding = {source};
    try {
        obj = BuildNode(node, parent, source, 0);
        // The caller's position wins over the JSON and is in place before Awake runs.
        if (obj && localPosition) obj->localPosition = *localPosition;
    } catch (const std::exception& e) {
        Log::Once("Template " + source + ": " + e.what());
    }
    if (outermost) {
        g_expanding.clear();
        if (g_broken && obj) {
            // Destroyed before FlushAwake, whose IsAlive check then skips the queued components;
            // their memory stays until EndFrame.
            world.DestroyImmediate(obj);
            obj = nullptr;
        }
    }
    if (--world.buildDepth == 0) world.FlushAwake();
    return obj;
}

// Awake waits for the whole list, so it can find objects that come later in it. An exception ends
// the list, but objects already built stay and are awakened.
void BuildScene(const Json& scene, const std::string& source) {
    World& world = World::Current();
    ++world.buildDepth;
    try {
        for (const Json& o : scene.at("objects")) BuildNode(o, nullptr, source, 0);
    } catch (const std::exception& e) {
        Log::Write("Scene " + source + ": " + e.what());
    }
    if (--world.buildDepth == 0) world.FlushAwake();
}
}  // namespace TemplateBuilder
