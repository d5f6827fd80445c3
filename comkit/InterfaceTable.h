#pragma once
// A class's interface table, written once as a list of types and checked against the class's
// bases when it is compiled: an interface the class derives from but leaves out of its table
// (QueryInterface would refuse what the class implements) does not build, nor does an interface
// named twice. The list's order is the order QueryInterface searches and GetSupportedInterfaces
// lists; its first entry is the object's IUnknown.
#include <type_traits>

#include "comkit/Object.h"

namespace comkit {

template <class... Types>
struct TypeList {};

// Itf reached through the base Through: IDispatch of a dual interface, a base interface of the
// main one.
template <class Itf, class Through>
struct Via {};

// Itf's identifier answered with the base Through, which has Itf's layout without deriving from
// it (a dual interface whose dispatch identifiers are those of a platform dispatch interface).
template <class Itf, class Through>
struct AnsweredAs {};

// An entry that QueryInterface answers and GetSupportedInterfaces does not list: an interface
// the library uses between its own objects, or one a class answers beyond what it publishes.
template <class Entry>
struct Unlisted {};

namespace detail {

template <class Entry>
struct TableEntry {
    using Interface = Entry;
    template <class T>
    static InterfaceEntry Make() { return Expose<T, Entry>(); }
};

template <class Itf, class Through>
struct TableEntry<Via<Itf, Through>> {
    using Interface = Itf;
    template <class T>
    static InterfaceEntry Make() { return Expose<T, Itf, Through>(); }
};

template <class Itf, class Through>
struct TableEntry<AnsweredAs<Itf, Through>> {
    using Interface = Itf;
    template <class T>
    static InterfaceEntry Make() { return {&__uuidof(Itf), &CastTo<T, Through>}; }
};

template <class Entry>
struct TableEntry<Unlisted<Entry>> {
    using Interface = typename TableEntry<Entry>::Interface;
    template <class T>
    static InterfaceEntry Make() {
        InterfaceEntry entry = TableEntry<Entry>::template Make<T>();
        entry.listed = false;
        return entry;
    }
};

template <class Itf, class... Entries>
constexpr int TimesNamed() {
    return (0 + ... + (std::is_same_v<Itf, typename TableEntry<Entries>::Interface> ? 1 : 0));
}

// One check per interface, so that a failure names it.
template <class T, class Itf, class... Entries>
constexpr bool CheckNamedOnce() {
    static_assert(TimesNamed<Itf, Entries...>() <= 1, "the interface table names this interface twice");
    static_assert(!std::is_base_of_v<Itf, T> || TimesNamed<Itf, Entries...>() == 1,
                  "the class derives from this interface and its interface table leaves it out");
    return true;
}

template <class T, class Known, class... Entries>
struct CheckTable;

template <class T, class... Known, class... Entries>
struct CheckTable<T, TypeList<Known...>, Entries...> {
    static constexpr bool kNamed = (CheckNamedOnce<T, typename TableEntry<Entries>::Interface, Entries...>() && ...);
    static constexpr bool kComplete = (CheckNamedOnce<T, Known, Entries...>() && ...);
};

}  // namespace detail

// T's interface table: Entries are interfaces, Via, AnsweredAs or Unlisted entries. Known lists
// every interface the server declares (TypeList), each of which T's table must name when T
// derives from it.
template <class T, class Known, class... Entries>
struct InterfaceTable {
    static_assert(detail::CheckTable<T, Known, Entries...>::kNamed && detail::CheckTable<T, Known, Entries...>::kComplete);
    static inline const InterfaceEntry kEntries[] = {detail::TableEntry<Entries>::template Make<T>()...,
                                                     {nullptr, nullptr}};
};

}  // namespace comkit
