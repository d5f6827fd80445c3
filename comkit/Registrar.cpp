#include "comkit/Registrar.h"

#include <cwctype>
#include <memory>
#include <string>
#include <vector>

namespace comkit {

namespace {

struct Value {
    std::wstring name;  // empty: the default value
    wchar_t type = 0;   // 's' or 'd'; 0 when the key has no default value
    std::wstring data;
};

struct Key {
    std::wstring name;
    bool noRemove = false;
    bool forceRemove = false;
    Value defaultValue;
    std::vector<Value> values;
    std::vector<Key> children;
};

class Parser {
public:
    Parser(const std::wstring& text, const Replacement* repl, size_t count) : text_(text), repl_(repl), count_(count) {}

    HRESULT ParseRoots(std::vector<std::pair<HKEY, Key>>& roots) {
        std::wstring token;
        while (Next(token)) {
            HKEY root = RootKey(token);
            if (!root) return Fail();
            Key key;
            if (!Next(token) || token != L"{") return Fail();
            HRESULT hr = ParseBody(key);
            if (FAILED(hr)) return hr;
            roots.emplace_back(root, std::move(key));
        }
        return error_;
    }

private:
    static HKEY RootKey(const std::wstring& t) {
        if (t == L"HKCR" || t == L"HKEY_CLASSES_ROOT") return HKEY_CLASSES_ROOT;
        if (t == L"HKLM" || t == L"HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
        if (t == L"HKCU" || t == L"HKEY_CURRENT_USER") return HKEY_CURRENT_USER;
        return nullptr;
    }

    HRESULT Fail() { return error_ = DISP_E_EXCEPTION; }

    // Reads keys and values until the closing brace.
    HRESULT ParseBody(Key& parent) {
        std::wstring token;
        while (Next(token)) {
            if (token == L"}") return S_OK;
            if (token == L"val") {
                Value v;
                if (!Next(v.name)) return Fail();
                HRESULT hr = ParseAssignment(v);
                if (FAILED(hr)) return hr;
                if (!v.type) return Fail();
                parent.values.push_back(std::move(v));
                continue;
            }
            Key key;
            if (token == L"NoRemove" || token == L"ForceRemove") {
                (token == L"NoRemove" ? key.noRemove : key.forceRemove) = true;
                if (!Next(token)) return Fail();
            }
            key.name = token;
            // An empty name would stand for the parent itself: ForceRemove would delete all of it.
            if (key.name.empty()) return Fail();
            HRESULT hr = ParseAssignment(key.defaultValue);
            if (FAILED(hr)) return hr;
            if (Peek() == L'{') {
                Next(token);
                hr = ParseBody(key);
                if (FAILED(hr)) return hr;
            }
            parent.children.push_back(std::move(key));
        }
        return Fail();  // unterminated
    }

    // "= s 'text'" or "= d 'n'", if present.
    HRESULT ParseAssignment(Value& v) {
        if (Peek() != L'=') return S_OK;
        std::wstring token;
        Next(token);
        if (!Next(token) || (token != L"s" && token != L"d")) return Fail();
        v.type = token[0];
        if (!Next(v.data)) return Fail();
        return S_OK;
    }

    wchar_t Peek() {
        SkipSpace();
        return pos_ < text_.size() ? text_[pos_] : L'\0';
    }

    void SkipSpace() {
        while (pos_ < text_.size() && std::iswspace(text_[pos_])) ++pos_;
    }

    // One token with replacements applied: a brace, "=", a quoted string or a word.
    bool Next(std::wstring& out) {
        out.clear();
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        wchar_t c = text_[pos_];
        if (c == L'{' || c == L'}' || c == L'=') {
            out = c;
            ++pos_;
            return true;
        }
        if (c == L'\'') {
            ++pos_;
            std::wstring raw;
            while (pos_ < text_.size()) {
                if (text_[pos_] == L'\'') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == L'\'') {
                        raw += L'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    return Replace(raw, out);
                }
                raw += text_[pos_++];
            }
            Fail();
            return false;
        }
        std::wstring raw;
        while (pos_ < text_.size() && !std::iswspace(text_[pos_]) && text_[pos_] != L'{' && text_[pos_] != L'}' &&
               text_[pos_] != L'=')
            raw += text_[pos_++];
        return Replace(raw, out);
    }

    bool Replace(const std::wstring& raw, std::wstring& out) {
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != L'%') {
                out += raw[i];
                continue;
            }
            size_t end = raw.find(L'%', i + 1);
            if (end == std::wstring::npos) {
                Fail();
                return false;
            }
            std::wstring name = raw.substr(i + 1, end - i - 1);
            if (name.empty()) {
                out += L'%';
            } else {
                const wchar_t* value = Lookup(name);
                if (!value) {
                    Fail();
                    return false;
                }
                out += value;
            }
            i = end;
        }
        return true;
    }

    const wchar_t* Lookup(const std::wstring& name) const {
        for (size_t i = 0; i < count_; ++i)
            if (name == repl_[i].name) return repl_[i].value ? repl_[i].value : L"";
        return nullptr;
    }

    const std::wstring& text_;
    const Replacement* repl_;
    size_t count_;
    size_t pos_ = 0;
    HRESULT error_ = S_OK;
};

HRESULT SetValue(HKEY key, const Value& v) {
    LONG rc;
    if (v.type == 's') {
        rc = RegSetValueExW(key, v.name.empty() ? nullptr : v.name.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(v.data.c_str()),
                            static_cast<DWORD>((v.data.size() + 1) * sizeof(wchar_t)));
    } else {
        DWORD n = static_cast<DWORD>(wcstoul(v.data.c_str(), nullptr, 0));
        rc = RegSetValueExW(key, v.name.empty() ? nullptr : v.name.c_str(), 0, REG_DWORD,
                            reinterpret_cast<const BYTE*>(&n), sizeof n);
    }
    return HRESULT_FROM_WIN32(rc);
}

HRESULT RegisterKey(HKEY parent, const Key& k) {
    if (k.forceRemove) RegDeleteTreeW(parent, k.name.c_str());
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExW(parent, k.name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
    HRESULT hr = S_OK;
    if (k.defaultValue.type) hr = SetValue(key, k.defaultValue);
    for (size_t i = 0; SUCCEEDED(hr) && i < k.values.size(); ++i) hr = SetValue(key, k.values[i]);
    for (size_t i = 0; SUCCEEDED(hr) && i < k.children.size(); ++i) hr = RegisterKey(key, k.children[i]);
    RegCloseKey(key);
    return hr;
}

// Removes what the script lists; a key keeps existing while something not listed remains under it.
void UnregisterKey(HKEY parent, const Key& k) {
    if (k.forceRemove && !k.noRemove) {
        RegDeleteTreeW(parent, k.name.c_str());
        return;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, k.name.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
    for (const Key& child : k.children) UnregisterKey(key, child);
    if (!k.noRemove)
        for (const Value& v : k.values) RegDeleteValueW(key, v.name.c_str());
    RegCloseKey(key);
    if (!k.noRemove) RegDeleteKeyW(parent, k.name.c_str());
}

}  // namespace

HRESULT RunRegistryScript(const wchar_t* script, const Replacement* replacements, size_t count, bool doRegister) {
    if (!script) return E_POINTER;
    try {
        std::wstring text(script);
        std::vector<std::pair<HKEY, Key>> roots;
        HRESULT hr = Parser(text, replacements, count).ParseRoots(roots);
        if (FAILED(hr)) return hr;
        for (auto& [root, body] : roots) {
            for (const Key& k : body.children) {
                if (doRegister) {
                    hr = RegisterKey(root, k);
                    if (FAILED(hr)) return hr;
                } else {
                    UnregisterKey(root, k);
                }
            }
        }
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT RunRegistryScriptResource(HINSTANCE module, UINT resourceId, const Replacement* replacements, size_t count,
                                  bool doRegister) {
    HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"REGISTRY");
    if (!res) return HRESULT_FROM_WIN32(GetLastError());
    HGLOBAL data = LoadResource(module, res);
    DWORD size = SizeofResource(module, res);
    const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
    if (!bytes) return HRESULT_FROM_WIN32(GetLastError());
    int n = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), nullptr, 0);
    try {
        std::wstring text(static_cast<size_t>(n), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), text.data(), n);
        return RunRegistryScript(text.c_str(), replacements, count, doRegister);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace comkit
