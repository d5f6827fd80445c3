#pragma once
// A placeholder of the page (tag 83): a position, a size and a tool-tip text. The record is
// read and kept with its page; the page build makes no object of it.
#include <windows.h>

#include "tslv.h"

class StringArena;

class CQLDPlaceHolderObjectInstance {
public:
    CQLDPlaceHolderObjectInstance() = default;
    virtual ~CQLDPlaceHolderObjectInstance() = default;
    CQLDPlaceHolderObjectInstance(const CQLDPlaceHolderObjectInstance&) = delete;
    CQLDPlaceHolderObjectInstance& operator=(const CQLDPlaceHolderObjectInstance&) = delete;

    virtual BOOL Read(ITSLVReader* reader, StringArena* arena);

    POINT Position() const { return {x_, y_}; }
    SIZE Size() const { return {width_, height_}; }
    const wchar_t* ToolTipText() const { return toolTipText_; }

private:
    LONG x_ = -1, y_ = -1, width_ = -1, height_ = -1;
    const wchar_t* toolTipText_ = nullptr;
};
