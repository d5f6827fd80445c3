#include "src/QLDObjectModel/QLDRead.h"

#include "src/QLDObjectModel/SeqStringHelper.h"

namespace qld {

const wchar_t kValueDoesNotFit[] = L"a value does not fit in what is left of the record";

bool BytesRemain(ITSLVReader* reader, const wchar_t* file, int line) {
    ULONG remaining = 0;
    vask::ThrowIfFailed(file, line, reader->GetRemainingLength(&remaining));
    return remaining > 0;
}

HRESULT ReadString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, VARIANT_BOOL* missing) {
    SeqStringHelper sink(field, arena);
    return reader->ReadString(&sink, missing);
}

BOOL ReadOptionalString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, const wchar_t* file, int line) {
    if (!BytesRemain(reader, file, line)) return TRUE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    vask::ThrowIfFailed(file, line, ReadString(reader, arena, field, &missing));
    if (missing) RejectRecord(kValueDoesNotFit);
    return TRUE;
}

BOOL ReadRawValue(ITSLVReader* reader, StringArena* arena, LONG fieldValueType, VARIANT* rawValue) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    VARIANT value;
    VariantInit(&value);
    switch (fieldValueType) {
    case 0: {
        signed char v = 0;
        QLD_READ(reader->ReadInt8(&v, &missing));
        V_VT(&value) = VT_I4;
        V_I4(&value) = v;
        break;
    }
    case 1:
        V_VT(&value) = VT_UI1;
        QLD_READ(reader->ReadUInt8(&V_UI1(&value), &missing));
        break;
    case 2:
        V_VT(&value) = VT_I2;
        QLD_READ(reader->ReadInt16(&V_I2(&value), &missing));
        break;
    case 3:
        V_VT(&value) = VT_UI2;
        QLD_READ(reader->ReadUInt16(&V_UI2(&value), &missing));
        break;
    case 4:
        V_VT(&value) = VT_I4;
        QLD_READ(reader->ReadInt32(&V_I4(&value), &missing));
        break;
    case 5: {
        ULONG v = 0;
        QLD_READ(reader->ReadUInt32(&v, &missing));
        V_VT(&value) = VT_I4;
        V_I4(&value) = static_cast<LONG>(v);
        break;
    }
    case 6:
    case 7:
        V_VT(&value) = VT_R8;
        QLD_READ(reader->ReadDouble(&V_R8(&value), &missing));
        break;
    case 8: {
        BYTE v = 0;
        QLD_READ(reader->ReadByte(&v, &missing));
        V_VT(&value) = VT_I4;
        V_I4(&value) = v;
        break;
    }
    case 9:
        V_VT(&value) = VT_DATE;
        QLD_READ(reader->ReadDate(&V_DATE(&value), &missing));
        break;
    case 10:
        V_VT(&value) = VT_DATE;
        QLD_READ(reader->ReadTime(&V_DATE(&value), &missing));
        break;
    case 15:
        V_VT(&value) = VT_DATE;
        QLD_READ(reader->ReadDateTime(&V_DATE(&value), &missing));
        break;
    case 11:
    case 12:
    case 13: {
        // A copy of its own for every client: an arena pointer typed as one 16-bit unit would
        // read as a number and could not be saved.
        const wchar_t* text = nullptr;
        QLD_READ_STRING(reader, arena, &text);
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = text ? SysAllocString(text) : nullptr;
        if (text) THROW_IF_NULL_ALLOC(V_BSTR(&value));
        break;
    }
    default:
        // Blobs (14) and types the engine does not number have no value this reader can hold.
        return FALSE;
    }
    VariantClear(rawValue);
    *rawValue = value;
    return TRUE;
}

}  // namespace qld
