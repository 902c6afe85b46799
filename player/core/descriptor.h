#pragma once
// The resource descriptor that setupResource receives.
#include <string>
#include <vector>

#include "result.h"

namespace story {

struct ResourceDescriptor {
    std::vector<std::string> images;  // picture 1 .. n
    std::vector<std::string> sounds;  // clip 1, or none
};

// The node tree every label carries.
inline constexpr const char* kNodeTreeJson = R"({"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}})";

// Decodes and validates a descriptor: the fixed node tree, at most five pictures,
// at most one clip, every path in a safe asset form.
Result<ResourceDescriptor> parseDescriptor(const std::string& text);

// A path a script may name: "adv/" or "chara/" + name + ".jpg"/".png", or
// "sound/" + name + ".mp3"; names of [a-z0-9_] (clips also A-Z). Nothing that can
// leave the asset folder.
bool isPicturePath(const std::string& path);
bool isClipPath(const std::string& path);

}  // namespace story
