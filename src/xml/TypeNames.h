#pragma once
// The XML type names of the serialisable classes: each class's registered ProgID without its
// version part ("Marrowind13.PageObjectInstance"), read once, at the first use. A class that
// was not registered then keeps an empty name for the life of the process.
#include <windows.h>

void LoadXmlTypeNames();
const wchar_t* XmlTypeNameOf(REFCLSID clsid);

// The prefix of the library's own type names; what follows it is the class's type-library name.
extern const wchar_t kOwnTypeNamePrefix[];
