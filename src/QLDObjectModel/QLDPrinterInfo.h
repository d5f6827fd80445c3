/*
 * Holds the printer and paper values that one call to Read fills in; until then they are null, 0
 * or false. The strings are bare pointers that the class never frees, read with the arena given to
 * Read, so that arena has to stay alive while they are used.
 */
#pragma once
// The printer the page was laid out for (tag 81).
#include <windows.h>

#include "tslv.h"

class StringArena;

class CQLDPrinterInfo {
public:
    virtual ~CQLDPrinterInfo() = default;
    BOOL Read(ITSLVReader* reader, StringArena* arena);

    const wchar_t* DriverName() const { return driverName_; }
    LONG PaperOrientation() const { return paperOrientation_; }
    LONG PaperSize() const { return paperSize_; }
    USHORT PaperLength() const { return paperLength_; }
    USHORT PaperWidth() const { return paperWidth_; }
    bool UseDefaultPrinter() const { return useDefaultPrinter_; }
    bool UseDefaultPrinterSettings() const { return useDefaultPrinterSettings_; }

private:
    const wchar_t* driverName_ = nullptr;
    // This string and the next are stored but have no accessor; reading them brings the reader to
    // the paper values.
    const wchar_t* second_ = nullptr;
    const wchar_t* third_ = nullptr;
    LONG paperOrientation_ = 0, paperSize_ = 0;
    USHORT paperLength_ = 0, paperWidth_ = 0;
    bool useDefaultPrinter_ = false, useDefaultPrinterSettings_ = false;
};
