#pragma once
// The reader's window: `storyplayer` without --headless.
namespace story::sdl {

// Opens the window, reads until it is closed, and returns the exit status: 0 closed by
// the reader, 1 the window or the font could not start, 2 a bad command line.
int runReader(int argc, char** argv);

}  // namespace story::sdl
