#pragma once
// A row, column or label of an open grid (tags 54, 55, 56): its rectangle and background,
// read in page coordinates and built relative to the origin of the grid it belongs to (the
// grid's own position, or that of an OLAP grid's grid part).
#include <windows.h>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "tslv.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"

class CQLDGridArea {
public:
    virtual ~CQLDGridArea() = default;
    CQLDGridArea(const CQLDGridArea&) = delete;
    CQLDGridArea& operator=(const CQLDGridArea&) = delete;

    virtual HRESULT CreateObject(POINT origin, ITMWGridAreaInstance** out) const = 0;
    virtual BOOL Read(ITSLVReader* reader);
    virtual HRESULT Build(POINT origin, ITMWGridAreaInstance* object) const;

    POINT Position() const { return {x_, y_}; }
    bool IsLabel() const { return label_ != 0; }

protected:
    explicit CQLDGridArea(LONG label) : label_(label) {}
    // A new object of class T, whose main interface is Main, built by this record.
    template <class T, class Main>
    HRESULT NewArea(POINT origin, ITMWGridAreaInstance** out) const {
        if (!out) return E_INVALIDARG;
        *out = nullptr;
        comkit::ComObject<T>* created = nullptr;
        THROW_IF_FAILED(comkit::ComObject<T>::Create(&created));
        comkit::ComPtr<ITMWGridAreaInstance> area(static_cast<Main*>(created));
        THROW_IF_FAILED(Build(origin, area.Get()));
        *out = area.Detach();
        return S_OK;
    }

private:
    LONG x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    ULONG backgroundColor_ = 0xFFFFFFFF;
    LONG label_;
};
