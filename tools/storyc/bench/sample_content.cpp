/*
 * Generates sample episodes in the source format, with about as many labels as asked for.
 * makeSampleContent spreads the labels over the main episodes of four routes and runs one
 * EpisodeWriter for each, which appends text to a stream and counts the labels it wrote. The
 * writers share one random generator and, within a chapter, one clip counter, so the order in
 * which episodes are written is part of the result. writeSampleContent then puts the cast table
 * and the episodes on disk.
 */
#include "sample_content.h"

#include <cmath>
#include <sstream>

#include "core/label_address.h"
#include "core/story_order.h"
#include "file_io.h"
#include "known_places.h"

namespace storyc {

namespace {

const char* kRoutes[] = {"kalvorn", "sethmire", "orlavin", "tamrizel"};

// The calls to below(12) rely on there being twelve phrases here; change both together.
const char* kPhrases[] = {
    "今日はここで資料を探そう。", "窓から差し込む光が、棚の埃を照らしていた。", "遅かったな。",
    "道が混んでいたんだ、すまない。", "そんなことより、早く行きましょう", "$FIRSTNAME、こっちへ来い。",
    "見慣れた廊下なのに、今日はどこか遠く感じる。", "Good morning, everyone!", "ふむ……悪くない味だ。",
    "誰かが階段を下りてくる足音がした。", "本当に、それでいいのか？", "――静かに。",
};

// A small linear congruential generator. Its sequence is fixed by the seed and does not depend on
// the standard library, so the same arguments give the same content.
class Random {
public:
    explicit Random(unsigned seed) : state_(seed) {}
    // Gives 0 to n - 1; n must be above zero. The high bits are used because the low bits of such
    // a generator repeat after few steps.
    int below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
    }

private:
    unsigned state_;
};

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Writes one episode. It keeps references to the generator and the clip counter, which must
// outlive it, and write() is meant for one call, since the stream and the label count go on
// growing.
class EpisodeWriter {
public:
    EpisodeWriter(const story::EpisodeId& id, int labels, Random& random, int& clipNumber)
        : id_(id), labels_(labels), random_(random), clip_(clipNumber) {
        lead_ = story::routeCharacterNumber(id.route);
        key_ = id.route;
        group_ = id.chapter <= 6 ? two(id.chapter) : id.chapter == 7 ? "07H" : "07SH";
        lastOfChapter_ = id.episode == story::episodesInChapter(id.route, "main", id.chapter);
        // With lead 1, chapter 2 and episode 5 this is g01_s006_t6. The last number runs from 1 to
        // 10, which keeps the name within the picture family of this form.
        bg_ = "g" + two(lead_) + "_s0" + two(id.chapter * 3 % 100) + "_t" + std::to_string(1 + id.episode % 10);
    }

    std::string write() {
        out_ << "# generated sample episode " << id_.toString() << "\n";
        const bool finale = story::isFinale(id_);
        // Besides the finale, episodes 2, 6, 10 and so on have a choice.
        const bool choice = finale || id_.episode % 4 == 2;
        if (finale) {
            part(1, labels_ / 2, true);
            // The second half starts at part 50, clear of part 2, which the first half writes as
            // its rejoin part.
            part(50, labels_ / 2, true);
        } else {
            // The two labels held back are those of the rejoin part: for 10 labels, part 1 gets 4
            // common ones and 4 behind the choice, and part 2 adds 2.
            part(1, choice ? labels_ - 2 : labels_, choice);
        }
        return out_.str();
    }

    // Zero until write() has run.
    int labelsWritten() const { return written_; }

private:
    std::string card() const {
        if (id_.chapter <= 6) return "qk_" + two(lead_) + "_door" + std::to_string(id_.chapter);
        return "qk_" + two(lead_) + (id_.chapter == 7 ? "_door_ed2" : "_door_ed1");
    }

    // A quarter of the texts are narrations, a quarter the heroine's thoughts in parentheses and
    // half the lead's speech. One in three gets a second phrase, which makes some texts longer. An
    // added or moved draw changes everything generated after it.
    void text(int count) {
        for (int i = 0; i < count; ++i) {
            int kind = random_.below(4);
            std::string phrase = kPhrases[random_.below(12)];
            if (random_.below(3) == 0) phrase += kPhrases[random_.below(12)];
            if (kind == 0) out_ << "> " << phrase << "\n";
            else if (kind == 1) out_ << "heroine: (" << phrase << ")\n";
            else out_ << key_ << ": " << phrase << "\n";
        }
    }

    // Stage lines must stand before the first text of a label, so this runs first. Two characters
    // take the sizes for right and left, a single one takes 'up'.
    void stage(bool fadeIn, bool twoCharacters) {
        out_ << "bg " << bg_ << "\n";
        out_ << "slot qk_" << two(lead_) << "e_" << (twoCharacters ? "lg_r" : "up") << " qk_" << two(lead_) << "_f"
             << 1 + random_.below(9) << "_" << (twoCharacters ? "lg_r" : "up") << "\n";
        if (twoCharacters) out_ << "slot qk_05ba_lg_l qk_05_f2_lg_l\n";
        if (fadeIn) out_ << "fadein\n";
    }

    // One label with `texts` texts; voiced now and then.
    void plain(int n, bool fadeIn, bool fadeOut, int texts) {
        out_ << "\nlabel " << n << "\n";
        stage(fadeIn, random_.below(5) == 0);
        // Labels 3 to 6 of a route's opening episode voice group 00; the sample leaves them silent.
        const bool opening = id_.chapter == 1 && id_.episode == 1 && n >= 3 && n <= 6;
        // The counter stops at 99 because a clip name has two digits.
        if (!opening && random_.below(6) == 0 && clip_ < 99) {
            // Raised before use, so these clips start at 01; 00 belongs to the chapter's opening
            // card.
            out_ << "voice qk_" << two(lead_) << "_" << group_ << "_" << two(++clip_) << "\n";
            out_ << key_ << ": " << kPhrases[random_.below(12)] << "\n";
            // The lead's line above is one of the label's texts, so one fewer follows.
            text(texts - 1);
        } else {
            if (random_.below(12) == 0) out_ << "impact\n";
            text(texts);
        }
        if (fadeOut) out_ << "fadeout\n";
        ++written_;
    }

    // A story part; the chapter's last episode closes on its chapter card.
    void part(int number, int count, bool choice) {
        const bool closes = lastOfChapter_;
        out_ << "\npart " << number << "\n";
        int n = 1;
        bool opensChapter = id_.episode == 1 && number == 1;
        if (opensChapter) {
            out_ << "\nlabel 1\nbg " << card() << "\nfadein\n>\n";
            out_ << "\nlabel 2\nbg " << card() << "\nvoice qk_" << two(lead_) << "_" << group_ << "_00\n>\nfadeout\n";
            written_ += 2;
            n = 3;
        }
        // Leaves room for the four labels behind a choice and at least one common label to carry
        // it: with n = 1 and count 4, count becomes 5 and label 1 holds the choice.
        if (count < n + 4) count = n + 4;
        const int common = choice ? count - 4 : count;
        for (; n <= common; ++n) {
            bool last = n == common;
            // Label 2 of a chapter opening fades out, so the first label after it fades in.
            bool fadeIn = opensChapter && n == 3;
            // Before a choice there is no fade here; the closing fade then falls to the rejoin
            // part.
            plain(n, fadeIn, last && closes && !choice, 1 + random_.below(5));
            if (last && choice) {
                // The targets are the first labels of the three runs written below. With the
                // choice on label 4 they are 5, 6 and 8, as label 7 continues the run of label 6.
                out_ << "choice\n  " << n + 1 << " 声をかける\n  " << n + 2 << " 黙って見ている\n  " << n + 4
                     << " 本棚の陰に隠れる\n";
            }
        }
        if (choice) {
            // Runs of one, two and one labels, each rejoining the next part, or ending
            // the episode in a one-part choice episode.
            const bool onePart = isOnePartChoiceEpisode(id_.toString());
            const std::string runEnd = onePart ? "end\n" : "rejoin " + std::to_string(number + 1) + "\n";
            out_ << "\nlabel " << n << "\nbg " << bg_ << "\nheroine: あの……。\n" << runEnd;
            out_ << "\nlabel " << n + 1 << "\nbg " << bg_ << "\n> 私は黙って見守った。\n";
            out_ << "\nlabel " << n + 2 << "\nbg " << bg_ << "\n> そして一歩下がった。\n" << runEnd;
            // In a one-part episode this is the last label, and it gets no 'end' line.
            out_ << "\nlabel " << n + 3 << "\nbg " << bg_ << "\n> 思わず身を隠した。\n" << (onePart ? "" : runEnd);
            written_ += 4;
            if (!onePart) rejoinPart(number + 1, closes);
        } else if (closes) {
            closing(n);
        }
    }

    // The part that the runs behind a choice lead to. Its two labels are numbered from 1 again, so
    // a closing card becomes label 3.
    void rejoinPart(int number, bool closes) {
        out_ << "\npart " << number << "\n";
        plain(1, false, false, 2);
        plain(2, false, closes, 2);
        if (closes) closing(3);
    }

    void closing(int n) {
        // Chapters 1 to 6 close on the card they opened with, later ones on qk_end.
        const std::string picture = id_.chapter <= 6 ? card() : "qk_end";
        out_ << "\nlabel " << n << "\nbg " << picture << "\nfadein\n>\nfadeout\n";
        ++written_;
    }

    story::EpisodeId id_;
    int labels_;
    Random& random_;
    int& clip_;
    int lead_ = 1;
    std::string key_;
    std::string group_;
    std::string bg_;
    bool lastOfChapter_ = false;
    std::ostringstream out_;
    int written_ = 0;
};

}  // namespace

// Asks for labels in total but may give more or fewer, because of rounding, the minimum per
// episode and the fixed cards; content.labels holds the number written.
SampleContent makeSampleContent(int labels, int chapters) {
    SampleContent content;
    content.cast =
        "# key\tplate\tcharacter\nheroine\t$LASTNAME $FIRSTNAME\t-\nkalvorn\tカルヴォルン\t01\n"
        "sethmire\tセスマイア\t02\norlavin\tオルラヴィン\t03\ntamrizel\tタムリゼル\t04\nsupport\t榊\t05\n";
    int episodes = 0;
    for (const char* route : kRoutes) {
        // The first pass just counts, as the share of each episode has to be known before one is
        // written. The sum is the divisor below and must not be zero.
        for (int c = 1; c <= chapters; ++c) episodes += story::episodesInChapter(route, "main", c);
    }
    // Rounded up, with a floor of 6: 1000 labels over 48 episodes give 21 each.
    const int perEpisode = std::max(6, static_cast<int>(std::ceil(static_cast<double>(labels) / episodes)));
    Random random(20240131u);
    for (const char* route : kRoutes) {
        for (int c = 1; c <= chapters; ++c) {
            // Starts again with each chapter, because the clip name carries the chapter's group
            // and numbers may repeat between groups.
            int clip = 0;
            for (int e = 1; e <= story::episodesInChapter(route, "main", c); ++e) {
                story::EpisodeId id{route, "main", c, e};
                EpisodeWriter writer(id, perEpisode, random, clip);
                // The key is the path below the content folder, such as kalvorn/main/1/2.ep.
                content.files[id.toString() + ".ep"] = writer.write();
                content.labels += writer.labelsWritten();
            }
        }
    }
    return content;
}

// Stops at the first file that cannot be written and returns false. Files written before it stay,
// and the error text is not passed on.
bool writeSampleContent(const SampleContent& content, const std::string& dir) {
    std::string error;
    if (!writeFileAtomic(dir + "/cast.tsv", content.cast, error)) return false;
    for (const auto& [path, text] : content.files) {
        if (!writeFileAtomic(dir + "/" + path, text, error)) return false;
    }
    return true;
}

}  // namespace storyc
