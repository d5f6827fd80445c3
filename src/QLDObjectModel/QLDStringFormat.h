/*
 * Keeps the values of one string format between reading its record and building the runtime
 * object.
 */
#pragma once
// The indents of the field format read just before it (tag 21).
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDStringFormat {
public:
    virtual ~CQLDStringFormat() = default;

    BOOL Read(ITSLVReader* reader);
    BOOL CreateObject(ITMWStringFieldFormat** out) const;

    LONG LeftIndent() const { return leftIndent_; }
    LONG RightIndent() const { return rightIndent_; }
    LONG FirstLineIndent() const { return firstLineIndent_; }
    // Needed because FirstLineIndent returns 0 both for a stored 0 and for a record that ended
    // before the value.
    bool HasFirstLineIndent() const { return hasFirstLineIndent_; }

private:
    LONG unused_ = 0, leftIndent_ = 0, rightIndent_ = 0, firstLineIndent_ = 0;
    bool hasFirstLineIndent_ = false;
};
