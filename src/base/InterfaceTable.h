#pragma once
// The interface table of a class of the library (comkit/InterfaceTable.h), checked against every
// interface the library declares and the platform interfaces its classes implement.
#include <oaidl.h>

#include "comkit/InterfaceTable.h"
#include "vellumark_interfaces.h"

template <class... Interfaces>
struct PlatformAndLibraryInterfaces;

template <class... Interfaces>
struct PlatformAndLibraryInterfaces<comkit::TypeList<Interfaces...>> {
    using Type = comkit::TypeList<IDispatch, ISupportErrorInfo, IEnumVARIANT, Interfaces...>;
};

template <class T, class... Entries>
using InterfaceTable =
    comkit::InterfaceTable<T, typename PlatformAndLibraryInterfaces<VellumarkInterfaces>::Type, Entries...>;
