#pragma once
// A field format (tag 16; its body is stepped over) and the string format attached to it.
// The outside field-format class factory is cached for the process while any field-format
// record lives.
#include <windows.h>

#include <memory>

#include "vellumark.h"

class CQLDStringFormat;

class CQLDFieldFormat {
public:
    CQLDFieldFormat();
    virtual ~CQLDFieldFormat();
    CQLDFieldFormat(const CQLDFieldFormat&) = delete;
    CQLDFieldFormat& operator=(const CQLDFieldFormat&) = delete;

    // Takes the record, deleting one attached earlier.
    void SetStringFormat(std::unique_ptr<CQLDStringFormat> format);
    const CQLDStringFormat* StringFormat() const { return stringFormat_.get(); }
    BOOL CreateObject(ITMWFieldFormat** out) const;

    // The cached class factory (null when none); for the cache's own checks.
    static IClassFactory* CachedClassFactory();

private:
    std::unique_ptr<CQLDStringFormat> stringFormat_;
};
