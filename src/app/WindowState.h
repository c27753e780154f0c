#pragma once

#include <QString>

// The program-wide state of the main window. There is one main window per run, and it owns
// this; keeping it there rather than in free globals lets every test start from load values.
struct WindowState
{
    QString CurrentFolder;       // folder of the latest listing, with its closing separator
    bool ListingEnabled = false; // true once start-up has finished
    int BlinkCount = 0;          // timer ticks the error-log blink still has to run
    QString ExampleExt;          // extension of the example names
    int HiddenPhotos = 0;        // photos and videos of the listed folder the mask hides
};
