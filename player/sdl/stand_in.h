#pragma once
// What a missing picture is drawn as, from its path alone: a full-screen tint with its
// name for a picture of `adv` (plain black and white for the dark screen and the white
// flash), a figure at the place its size suffix names for a body or minor figure of
// `chara`, and a face mark on its body for a face picture. No art ships, so every
// picture of the content can be looked at this way.
#include <string>

#include "core/layout.h"
#include "sdl/shapes.h"

namespace story::sdl {

enum class StandInKind {
    Plain,       // adv/black, adv/white: a plain colour, nothing written
    FullScreen,  // any other adv picture: a tint of its own with its name
    Body,        // chara/qk_<NN><costume>_<size>
    Face,        // chara/qk_<NN>_f<E><variant>_<size>
    Figure,      // chara/qk_d_<figure>[_<size>]
    Inset,       // a chara picture without a size: close-up, phone frame, cut-in, card, scene picture
};

enum class Placement { Up, Close, Middle, Left, Right, Lone, None };

struct StandIn {
    StandInKind kind = StandInKind::FullScreen;
    Placement placement = Placement::None;
    Colour colour;
    std::string title;   // the picture's name, or the character and costume
    std::string detail;  // its family, or the expression
};

StandIn describeStandIn(const std::string& path);
// "up" -> Up, "sup" -> Close, "lg_m" -> Middle, "lg_l" -> Left, "lg_r" -> Right, "lg" -> Lone.
Placement placementOfSuffix(const std::string& suffix);

// Where a figure stands on the logical stage.
struct FigureShape {
    double centreX = 360;
    double headY = 420;     // centre of the head
    double headRadius = 90;
    double shoulderWidth = 400;
    double bodyTop = 530;   // the body runs from here to the bottom of the screen
};
FigureShape figureShape(Placement placement);

}  // namespace story::sdl
