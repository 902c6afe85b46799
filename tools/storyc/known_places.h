#pragma once
// The places where the content departs from a rule on purpose. Each departure is
// accepted exactly here and nowhere else; the addresses are route/series/chapter/
// episode[/part/label].
#include <string>

namespace storyc {

// The one label with no picture and no text: a single tap wait on an empty stage.
bool isEmptyStageLabel(const std::string& label);

// A label ending with FOU followed by one revealed with SWA('1'), or a label without
// FOU followed by one revealed with FIN.
bool isFadeDeparture(const std::string& fromLabel);

// Episode seams in story order whose fades depart from the pairing.
bool isSeamDeparture(const std::string& fromEpisode, const std::string& toEpisode);

// The three labels whose command list holds a raw line feed inside a text.
bool mayHoldRawLineFeed(const std::string& label);

// The voiced label whose clip is not its first speaker's.
bool isVoiceSpeakerDeparture(const std::string& label);

// The choice with two options rather than three.
bool isTwoOptionChoice(const std::string& label);

// The one-part choice episodes: their option runs end the episode.
bool isOnePartChoiceEpisode(const std::string& episode);

// File names outside the usual name forms.
bool isKnownOddPicture(const std::string& path);
bool isKnownOddClip(const std::string& path);

}  // namespace storyc
