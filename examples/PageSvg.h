#pragma once
// Draws a page object tree as an SVG picture: the page with its margins, each section as a
// rectangle at its place, each report object as a rectangle at its place in its section with
// its text (or its class name), and the page's lines and boxes. One twip is 1/15 of a pixel.
#include <windows.h>

#include "vellumark.h"

// Writes the drawing to the file at path; false when the file cannot be written.
bool WritePageSvg(ITMWPageObjectInstance* page, const wchar_t* path);
