#pragma once
// The trace: one JSON object a line for everything a reader would see and hear.
// Other tools read it; add fields and events, never change existing ones.
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "core/engine.h"

namespace story::headless {

class TraceWriter : public StoryListener {
public:
    // `assetFolder` is where missing pictures and clips are looked up (reported once
    // each on `log`); empty to skip the look-up.
    TraceWriter(std::ostream& out, std::ostream& log, std::string assetFolder);

    void labelEntered(const LabelAddress& address) override;
    void staged(const StageView& stage) override;
    void revealed(bool fade) override;
    void impact() override;
    void scroll() override;
    void fadeOut() override;
    void clipPlay(const std::string& path) override;
    void clipStop() override;
    void text(const WindowView& window) override;
    void waitTap() override;
    void options(const std::vector<std::string>& captions) override;
    void picked(int option, const std::string& target) override;
    void episodeEnded(const EpisodeId& episode) override;
    void decided(DecisionKind kind, const std::string& value) override;
    void notBuilt(const EpisodeId& episode) override;
    void seriesEnded(const EpisodeId& last) override;
    void storyEnded(const EpisodeId& last) override;
    void error(const std::string& address, const std::string& message) override;
    // {"event":"stopped","reason":...} and the given fields, in key order.
    void stopped(const std::string& reason, const std::map<std::string, std::string>& fields = {});
    void stopped(const std::string& reason, const std::map<std::string, long>& fields);

private:
    void line(const std::string& json);
    void checkAsset(const std::string& path);

    std::ostream& out_;
    std::ostream& log_;
    std::string assets_;
    std::set<std::string> reported_;
};

}  // namespace story::headless
