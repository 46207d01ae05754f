// The three sample gel images: their files, sizes and the boxes Show Me places on
// them. The image generator under tools/samples draws the bands and dots under these
// same boxes.
#pragma once

namespace gelsamples {

struct Box {
    int column, row;  // place in the clone grid; 0 for a box drawn singly
    int left, top, right, bottom;
};

struct Sample {
    const char* fileName;
    int width, height;     // image size in pixels
    int drawMethod;        // 1 standard, 2 clone
    int boxCount;
    Box boxes[15];
};

// Index 0 is sample 1 (lanes), 1 segments, 2 dot blots.
inline constexpr Sample kSamples[3] = {
    {"Demo-gel-lanes.tif", 688, 568, 1, 4,
     {{0, 0, 13, 16, 161, 552}, {0, 0, 179, 16, 327, 552}, {0, 0, 350, 16, 498, 552}, {0, 0, 525, 16, 673, 552}}},
    {"Demo-gel-segments.jpg", 956, 640, 1, 4,
     {{0, 0, 38, 534, 246, 613}, {0, 0, 262, 534, 470, 613}, {0, 0, 486, 534, 694, 613}, {0, 0, 710, 534, 918, 613}}},
    {"Demo-gel-dotblot.jpg", 524, 448, 2, 15,
     {{1, 1, 10, 27, 88, 107},
      {2, 1, 116, 27, 194, 107},
      {3, 1, 222, 27, 300, 107},
      {4, 1, 328, 27, 406, 107},
      {5, 1, 434, 27, 512, 107},
      {1, 2, 10, 135, 88, 215},
      {2, 2, 116, 135, 194, 215},
      {3, 2, 222, 135, 300, 215},
      {5, 2, 434, 135, 512, 215},
      {1, 3, 10, 243, 88, 323},
      {3, 3, 222, 243, 300, 323},
      {5, 3, 434, 243, 512, 323},
      {1, 4, 10, 351, 88, 431},
      {2, 4, 116, 351, 194, 431},
      {3, 4, 222, 351, 300, 431}}},
};

} // namespace gelsamples
