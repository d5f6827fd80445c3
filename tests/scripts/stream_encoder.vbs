'' The scriptable stream encoder. Wine's script engines cannot index a byte array, so the bytes
' themselves are checked by the C++ suites that share the encoder; here the script surface.
Option Explicit

Dim passed, failed
passed = 0
failed = 0

Sub Check(name, actual, expected)
    If actual = expected Then
        passed = passed + 1
    Else
        failed = failed + 1
        WScript.Echo "FAIL " & name & ": got " & actual & ", expected " & expected
    End If
End Sub

Dim e, d
Set e = CreateObject("VellumarkTest.StreamEncoder")

' A record: tag 9, length 6, a word and a long, little-endian.
e.Begin 9
e.Word &H1234
e.Long (-2)
e.End
d = e.Data
Check "type", VarType(d), vbArray + vbByte
Check "length", e.Length, 12

' Strings: a count of units, then the units; a null string is the count &HFFFFFFFF alone.
e.Clear
e.Str "ab"
e.NullStr
Check "string bytes", e.Length, 4 + 4 + 4

' Damage: a cut and trailing garbage.
e.Clear
e.MinimalPage
Dim whole
whole = e.Length
e.Garbage 3
Check "garbage", e.Length, whole + 3
e.Truncate 5
Check "truncated", e.Length, 5

' An End without a Begin is refused.
e.Clear
On Error Resume Next
e.End
Check "unbalanced End", Err.Number <> 0, True
On Error GoTo 0

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
