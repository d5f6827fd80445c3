#pragma once
// The test-side encoder for script clients.
#include "GroupTreeEncoder.h"
#include "StreamEncoder.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "test_encoder.h"

class CTestStreamEncoder : public comkit::DualInterface<IVellumarkStreamEncoder>, public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];

    STDMETHODIMP Begin(LONG tag) override;
    STDMETHODIMP End() override;
    STDMETHODIMP Byte(LONG value) override;
    STDMETHODIMP Word(LONG value) override;
    STDMETHODIMP Long(LONG value) override;
    STDMETHODIMP Str(BSTR text) override;
    STDMETHODIMP NullStr() override;
    STDMETHODIMP Record(LONG tag) override;
    STDMETHODIMP EndTag() override;
    STDMETHODIMP Header(LONG tag, LONG declaredLength) override;
    STDMETHODIMP Garbage(LONG count) override;
    STDMETHODIMP Truncate(LONG length) override;
    STDMETHODIMP get_Length(LONG* pVal) override;
    STDMETHODIMP get_Data(VARIANT* pVal) override;
    STDMETHODIMP Clear() override;
    STDMETHODIMP get_Stream(IUnknown** pVal) override;
    STDMETHODIMP Report() override;
    STDMETHODIMP Formats() override;
    STDMETHODIMP Page(LONG width, LONG height, LONG top, LONG bottom, LONG left, LONG right, LONG pageNumber,
                      LONG lastPageNumber, LONG flags) override;
    STDMETHODIMP Section(LONG x, LONG y, LONG width, LONG height, LONG color, LONG kindByte,
                         VARIANT nodeIdIndex) override;
    STDMETHODIMP PrinterInfo(BSTR driver, LONG orientation, LONG paperSize, LONG paperWidth, LONG paperLength,
                             VARIANT flags) override;
    STDMETHODIMP ReportOptions(LONG flags) override;
    STDMETHODIMP ViewContext(BSTR groupPath, BSTR groupName, LONG drillDownLevel, BSTR reportName,
                             LONG containingPageNumber, BSTR containingGroupPath, BSTR containingGroupName,
                             LONG xOffset, LONG yOffset) override;
    STDMETHODIMP DebugInformation(LONG printJobId, LONG processId, BSTR dataDateTimeStamp,
                                  LONG debugRecordId) override;
    STDMETHODIMP TotallerNodeID(BSTR path, BSTR groupName, VARIANT groupNamePath) override;
    STDMETHODIMP MinimalPageHead() override;
    STDMETHODIMP MinimalPage() override;
    STDMETHODIMP TreeHeader(LONG levelCount, LONG visibleMask, LONG rootChildren) override;
    STDMETHODIMP GroupNode(BSTR path, BSTR groupName, LONG numberOfChildren, VARIANT levelInHierarchy) override;
    STDMETHODIMP HierarchyOptions(LONG optionWord, VARIANT flags) override;

private:
    template <class Step>
    HRESULT Guard(Step&& step);

    streamtest::Encoder encoder_;
};
