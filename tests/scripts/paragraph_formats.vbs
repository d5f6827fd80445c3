' Paragraphs and text formats from VBScript: children made once, the format that only a
' setter gives, word wrap as True or False, and Clone's required argument.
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

Dim p, f, s, code
Set p = CreateObject("Marrowind.RuntimeParagraph")
Check "IndentAndSpacingFormat of a new paragraph", p.IndentAndSpacingFormat Is Nothing, True
Check "TabStops made once", p.TabStops Is p.TabStops, True
Check "TextLines made once", p.TextLines Is p.TextLines, True
Check "TabStops.Count", p.TabStops.Count, 0
Check "HorizontalAlignment", p.HorizontalAlignment, 0
Check "RightToLeftReading", p.RightToLeftReading, False

Set f = CreateObject("Marrowind.RuntimeIndentAndSpacingFormat")
Check "LineSpacing", f.LineSpacing, 1
Set p.IndentAndSpacingFormat = f
Check "IndentAndSpacingFormat after a set", p.IndentAndSpacingFormat Is f, True
Set p.IndentAndSpacingFormat = Nothing
Check "IndentAndSpacingFormat after Nothing", p.IndentAndSpacingFormat Is Nothing, True

Set s = CreateObject("Marrowind.RuntimeStringFieldFormat")
Check "EnableWordWrap of a new format", s.EnableWordWrap, True
s.EnableWordWrap = 1
Check "EnableWordWrap = 1", s.EnableWordWrap, True
Check "TypeName(EnableWordWrap)", TypeName(s.EnableWordWrap), "Boolean"
s.EnableWordWrap = 0
Check "EnableWordWrap = 0", s.EnableWordWrap, False
Check "IndentAndSpacingFormat made once", s.IndentAndSpacingFormat Is s.IndentAndSpacingFormat, True

Dim t
Set t = CreateObject("Marrowind.RuntimeTabStop")
t.Alignment = 5
t.XOffset = -20
Check "XOffset", t.XOffset, -20
On Error Resume Next
Dim c
Set c = t.Clone()
code = Err.Number
Err.Clear
On Error GoTo 0
Check "Clone without its required argument fails", code <> 0, True
Set c = t.Clone(False)
Check "Clone(False).Equals", c.Equals(t), True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
