#pragma once
// What charts and maps on the page share: the picture, and the kind of data grid that the
// analysis definition names.
#include "src/QLDObjectModel/QLDImageObjectInstance.h"

class CQLDAnalysisObjectInstance : public CQLDImageObjectInstance {
public:
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    // The chart's or map's object.
    virtual HRESULT CreateAnalysisObject(ITMWAnalysisObjectInstance** out) = 0;
    // FALSE when the definition is no analysis definition or the build fails.
    virtual BOOL ApplyAnalysisProperties(ITMWAnalysisObjectInstance* object);

protected:
    explicit CQLDAnalysisObjectInstance(MwObjectInstanceKindEnum kind) : CQLDImageObjectInstance(kind) {}
    // A new analysis object of class T, whose main interface is Main.
    template <class T, class Main>
    HRESULT NewAnalysisObject(ITMWAnalysisObjectInstance** out, const wchar_t* file, int line) const {
        comkit::ComPtr<ITMWReportObjectInstance> object = NewObject<T, Main>(file, line);
        return object->QueryInterface(IID_ITMWAnalysisObjectInstance, reinterpret_cast<void**>(out));
    }
};

#define QLD_NEW_ANALYSIS_OBJECT(Class, Main, out) NewAnalysisObject<Class, Main>((out), VASK_FILE, __LINE__)
