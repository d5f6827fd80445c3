#pragma once
// One occurrence of a report object on the page: it names its definition, object format and
// border by index and carries its own geometry, flags, texts and, optionally, an embedded
// report-part bookmark. Each kind has a record class on this base that builds its page-model
// object; the common read steps and the common properties are written once here.
#include <windows.h>

#include <memory>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/base/StringArena.h"
#include "tslv.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"

class CQLDFactory;
class CQLDObjectFormat;
class CQLDReportObject;
class CQLDReportPartBookmark;

class CQLDReportObjectInstance {
public:
    explicit CQLDReportObjectInstance(MwObjectInstanceKindEnum kind);
    virtual ~CQLDReportObjectInstance();
    CQLDReportObjectInstance(const CQLDReportObjectInstance&) = delete;
    CQLDReportObjectInstance& operator=(const CQLDReportObjectInstance&) = delete;

    // The common part; a derived class reads its own fields after it.
    virtual BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena);
    // The page-model object of the record's kind, with every property the record gives.
    virtual BOOL CreateObject(ITMWReportObjectInstance** out) = 0;
    // The own tool-tip text, else the definition's.
    virtual const wchar_t* GetToolTipText() const;
    virtual UINT GetKindNameId() const { return 0; }
    virtual BOOL ApplyCommonProperties(ITMWReportObjectInstance* object);

    BOOL ReadToolTipText(ITSLVReader* reader, StringArena* arena);
    BOOL ReadHyperLink(ITSLVReader* reader, StringArena* arena);
    BOOL ReadReportPartBookmark(ITSLVReader* reader, StringArena* arena);
    BOOL ReadContentHeight(ITSLVReader* reader);

    MwObjectInstanceKindEnum Kind() const { return kind_; }
    LONG OffsetX() const { return x_; }
    LONG OffsetY() const { return y_; }
    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    LONG ContentHeight() const { return contentHeight_; }
    bool Visible() const { return visible_; }
    bool HasBookmark() const { return hasBookmark_; }
    bool HasPartsDrilldown() const { return hasPartsDrilldown_; }
    const wchar_t* HyperLink() const { return hyperLink_; }
    LONG AdornmentIndex() const { return adornment_; }
    const CQLDObjectFormat* ObjectFormat() const { return objectFormat_; }
    const CQLDReportObject* Definition() const { return definition_; }
    const CQLDReportPartBookmark* Bookmark() const { return bookmark_.get(); }

protected:
    // A new page-model object of class T that keeps the stream's arena, which its texts point into.
    // Main is the class's main interface.
    template <class T, class Main>
    comkit::ComPtr<ITMWReportObjectInstance> NewObject(const wchar_t* file, int line) const {
        comkit::ComObject<T>* object = nullptr;
        vask::ThrowIfFailed(file, line, comkit::ComObject<T>::Create(&object));
        comkit::ComPtr<ITMWReportObjectInstance> held(static_cast<Main*>(object));
        object->HoldArena(arena_);
        return held;
    }

    CQLDFactory* factory_ = nullptr;
    CQLDReportObject* definition_ = nullptr;
    StringArena* arena_ = nullptr;

private:
    MwObjectInstanceKindEnum kind_;
    bool splitAtTop_ = false, splitAtBottom_ = false, hasOwnGeometry_ = false, visible_ = true;
    bool hasBookmark_ = false, hasPartsDrilldown_ = false, definitionTextOnly_ = true, hasContentHeight_ = false;
    LONG x_ = 0, y_ = 0, width_ = 0, height_ = 0, contentHeight_ = 0;
    const wchar_t* toolTipText_ = nullptr;
    const wchar_t* hyperLink_ = nullptr;
    LONG adornment_ = -1;
    CQLDObjectFormat* objectFormat_ = nullptr;
    std::unique_ptr<CQLDReportPartBookmark> bookmark_;
};

#define QLD_NEW_OBJECT(Class, Main) NewObject<Class, Main>(VASK_FILE, __LINE__)
