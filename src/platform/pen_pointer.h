#pragma once

#include "base/geometry.h"

#include <array>
#include <string_view>

namespace zomi::platform {

constexpr Long kPointerSide = 32;
constexpr Point kPenHotSpot{8, 22};

/// PointerShape::Pen, row by row: '#' is black, 'o' white, '~' inverts the screen (grey where the
/// system cannot invert), and everything else, short and missing rows included, is transparent.
constexpr std::array<std::string_view, kPointerSide> kPenPicture = {
    "",
    "",
    "",
    "",
    "                      ###",
    "                     #ooo#",
    "                    #ooooo#",
    "                   #o#oooo#",
    "                  #ooo#ooo#",
    "                 #ooooo#o#",
    "                #ooooooo#",
    "               #ooooooo#",
    "              #ooooooo#",
    "             #ooooooo#",
    "            #ooooooo#",
    "           #ooooooo#",
    "          #ooooooo#",
    "         ##oooooo#",
    "         #o#oooo#",
    "         #oo#oo#",
    "        ##ooo##",
    "        ######",
    "        ###",
    "      ~~",
    "   ~~~",
};

} // namespace zomi::platform
