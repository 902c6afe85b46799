#pragma once
// The run's record in the data folder, storyplayer.log. A reader that finds no other
// reader writing it starts it afresh; one started while another runs on the same
// folder adds to it, so neither cuts the other's lines. Opening it never waits on
// another process's hold on it.
#include <string>

namespace story::app {

// Opens the record to add lines to, holding it while the descriptor stays open; -1
// when it cannot be written as a plain file of its own (a FIFO, a link, a file with
// another hard link, a folder): the record then stays on stderr.
int openRunLog(const std::string& path);

}  // namespace story::app
