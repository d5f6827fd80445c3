#pragma once
// The runs of a text line or tab unit: a chain of _MWParagraphElement records (the type
// library's record; pNext links them, a null head is an empty chain) that lines and tab units
// borrow, and the owner that keeps a chain alive.
#include "comkit/ComPtr.h"
#include "vellumark.h"

// Whatever holds a chain's records, texts, flag arrays and visual-to-logical array (a page's
// string arena, a text object's default-run block): any reference-counted object. A line or
// tab unit keeps one reference on it for as long as it holds the chain, and a copy of the line
// or tab unit shares both.
using RunOwner = comkit::ComPtr<IUnknown>;
