#pragma once
// A font and colour stated once per stream (tag 13), for text runs and fields.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class StringArena;

class CQLDFontColor {
public:
    virtual ~CQLDFontColor() = default;

    BOOL Read(ITSLVReader* reader, StringArena* arena);
    // The shared font-colour object built from the record.
    BOOL CreateObject(ITMWRuntimeFontColor** out) const;

    const wchar_t* FontName() const { return fontName_; }
    BYTE Charset() const { return charset_; }
    LONG Size() const { return size_; }
    ULONG Style() const { return style_; }
    ULONG Weight() const { return weight_; }
    ULONG Color() const { return color_; }
    ULONG OverriddenInfo() const { return overriddenInfo_; }

private:
    ULONG unused1_ = 0;
    const wchar_t* fontName_ = nullptr;
    const wchar_t* secondName_ = nullptr;
    BYTE charset_ = 0, unusedByte_ = 0;
    ULONG unused2_ = 0;
    LONG size_ = 0;  // ten-thousandths of a point
    LONG unused3_ = 0;
    ULONG style_ = 0, weight_ = 0, color_ = 0;
    bool flag_ = false;
    ULONG overriddenInfo_ = 0;
};
