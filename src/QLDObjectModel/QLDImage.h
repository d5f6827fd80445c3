#pragma once
// The bytes of one picture or movie (tags 72, 73, 106, 113), kept in a movable global memory
// block under the id by which instance records name it. The stream over the block is made when
// the first object that shows the picture is built; from then on the stream owns the block.
#include <windows.h>
#include <objidl.h>

#include "comkit/ComPtr.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDImage {
public:
    CQLDImage() = default;
    virtual ~CQLDImage();
    CQLDImage(const CQLDImage&) = delete;
    CQLDImage& operator=(const CQLDImage&) = delete;

    BOOL Read(ITSLVReader* reader);
    // The record's stream over the picture, with a reference added; E_UNEXPECTED without data.
    HRESULT GetStream(IStream** out);
    // A stream of its own over the same bytes, at their start: a consumer that reads its
    // picture leaves every other consumer's position where it was.
    HRESULT GetOwnStream(IStream** out);
    // Gives the object the picture's format and a stream of its own over the picture; a
    // failure is raised.
    void ShowOn(ITMWGraphicObjectInstance* object);

    void SetKind(MwImageFormatEnum kind) { kind_ = kind; }
    USHORT Id() const { return id_; }
    MwImageFormatEnum Kind() const { return kind_; }
    ULONG Size() const { return size_; }

private:
    USHORT id_ = 0;
    MwImageFormatEnum kind_ = mwImageFormatDIB;
    HGLOBAL data_ = nullptr;
    ULONG size_ = 0;
    comkit::ComPtr<IStream> stream_;
};
