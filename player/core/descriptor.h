#pragma once
// The resource descriptor that setupResource receives.
#include <cstddef>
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

// The longest path a descriptor may name. The content's longest is 28 bytes; a path
// past this is no asset's, and is never quoted whole nor looked for.
inline constexpr std::size_t kMostAssetPathBytes = 96;

// A path a script may name: "adv/" or "chara/" + name + ".jpg"/".png", or
// "sound/" + name + ".mp3"; names of [a-z0-9_] (clips also A-Z), the whole path at
// most kMostAssetPathBytes. Nothing that can leave the asset folder.
bool isPicturePath(const std::string& path);
bool isClipPath(const std::string& path);

}  // namespace story
