#pragma once
// Declared fields of a component: templates set them by name, so each component lists its own once
// in Describe() and the same list serves loading and checking.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class SpriteAsset;
class Image;

class Fields {
public:
    virtual ~Fields() = default;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vec2& v) = 0;
    virtual void Field(const char* name, Vec3& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    // A sprite or picture given by resource path in the template.
    virtual void Field(const char* name, std::shared_ptr<SpriteAsset>& v) = 0;
    virtual void Field(const char* name, std::shared_ptr<Image>& v) = 0;
};
