#pragma once
// The trace runner: plays a script folder with taps and picks taken from the command
// line and prints what a reader would see and hear, one JSON object a line.
#include <string>

namespace story {
class Engine;
}

namespace story::headless {

// Renders what the engine shows to a PNG file, for `--screenshot DIR`. The SDL front
// end supplies one; the runner itself draws nothing.
class FrameWriter {
public:
    virtual ~FrameWriter() = default;
    // Returns false (after saying why on standard error) when the file was not written.
    virtual bool writePng(const Engine& engine, const std::string& assetFolder,
                          const std::string& file) = 0;
    // Waits until every frame asked for is on disk; false when one could not be written.
    virtual bool finish() { return true; }
};

// Entry from main() for `storyplayer --headless ...`. Returns the exit status:
// 0 normal end, 1 content error or a run stopped short of its goal (--until not
// reached, the label limit), 2 usage error, 3 an episode not built yet.
// Without a FrameWriter, --screenshot is a usage error.
int run(int argc, char** argv, FrameWriter* frames = nullptr);

}  // namespace story::headless
