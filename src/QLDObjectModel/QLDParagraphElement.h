#pragma once
// The runs of a text line or tab unit (tags 35 and 36): each is one _MWParagraphElement record
// in the arena, read straight into place and chained; they never become COM objects.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;
class StringArena;

class CQLDParagraphElement {
public:
    // A new run in the arena, every field zero, holding the font-colour index read first.
    static BOOL Create(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out);
    // Points every run of the chain at the shared font colour its index names (none beyond
    // the list), without a reference: the page holds the shared objects for its whole life.
    static BOOL ResolveFontColors(_MWParagraphElement* first, CQLDFactory* factory);
};

class CQLDTextElement {
public:
    // A text run: its text and, as the record carries them, spacing, flags and hyperlink.
    static BOOL Read(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out);
};

class CQLDTabElement {
public:
    // A tab run: the font-colour index alone; the rest of its body is left to the reader.
    static BOOL Read(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out);
};

// A chain of runs with its last run, for appending.
struct QLDRunChain {
    _MWParagraphElement* first = nullptr;
    _MWParagraphElement* last = nullptr;
    void Append(_MWParagraphElement* run);
};
