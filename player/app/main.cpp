// storyplayer: `--headless` plays a script folder as a trace (with --screenshot, drawn
// to PNG through the reader's own painter); anything else opens the reader's window.
#include <cstdio>
#include <cstring>

#include "headless/headless_runner.h"
#ifdef STORY_HAVE_SDL
#include "sdl/png_frame_writer.h"
#include "sdl/reader_app.h"
#endif

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
#ifdef STORY_HAVE_SDL
            story::sdl::PngFrameWriter frames;
            return story::headless::run(argc, argv, &frames);
#else
            return story::headless::run(argc, argv);
#endif
        }
    }
#ifdef STORY_HAVE_SDL
    return story::sdl::runReader(argc, argv);
#else
    std::fprintf(stderr, "storyplayer: built without the SDL front end; use --headless\n");
    return 2;
#endif
}
