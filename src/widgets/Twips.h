#pragma once

// Window layouts are designed in twips (1/1440 inch); at 96 dots per inch
// 15 twips make one pixel.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}
