// A sheet's frames lie on pages by the animation states that show them: a page holds only frames
// the same states show, so a creature standing still holds the pages of its idle frames and none
// of its walking, fighting or dying ones (the dragon's whole sheet was one 8 MB page).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/ResourceFile.h"
#include "platform/ResourceIndex.h"
#include "platform/Resources.h"

TEST(StatePages, APageHoldsOnlyFramesTheSameStatesShow) {
    Resources::Use(Resources::BuiltIn());
    Resources::ClearCache();
    auto text = ResourceFile::Read(Resources::Where().index);
    ASSERT_TRUE(text);
    auto index = ResourceIndex::Parse(*text);
    ASSERT_TRUE(index);
    const std::string suffix = ".anim.json";
    int controllers = 0, pagesWithSeveralStates = 0;
    for (size_t i = 0; i < index->Size(); ++i) {
        const std::string path(index->PathAt(i));
        if (!path.starts_with("Animation/") || !path.ends_with(suffix)) continue;
        auto ctrl = Resources::LoadController(path.substr(0, path.size() - suffix.size()));
        ASSERT_TRUE(ctrl) << path;
        ++controllers;
        // Per frame the states of this controller showing it, then per page what its frames say.
        std::map<const SpriteAsset*, std::set<std::string>> shownBy;
        for (const auto& [name, state] : ctrl->states)
            for (const auto& f : state.frames)
                if (f && f->storedWidth > 0) shownBy[f.get()].insert(name);
        std::map<const Image*, std::pair<const SpriteAsset*, std::set<std::string>>> page;
        for (const auto& [frame, states] : shownBy) {
            auto [it, first] = page.try_emplace(frame->image.get(), frame, states);
            if (!first && it->second.second != states) {
                if (++pagesWithSeveralStates <= 5)
                    ADD_FAILURE() << path << ": " << frame->name << " shares page " << frame->image->name
                                  << " with " << it->second.first->name << ", which other states show";
            }
        }
    }
    EXPECT_GT(controllers, 100);  // the art's controllers were found at all
    EXPECT_EQ(pagesWithSeveralStates, 0);
    Resources::ClearCache();
}
