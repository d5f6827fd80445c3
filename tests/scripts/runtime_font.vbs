' The runtime font from VBScript: defaults, the bold/weight coupling, empty names and the
' members that late binding cannot reach. VBScript reports E_NOTIMPL as 445.
Option Explicit

Const NOT_IMPLEMENTED = 445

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

Dim f
Set f = CreateObject("Marrowind.RuntimeFont")
Check "Size", f.Size, 10
Check "TypeName(Size)", TypeName(f.Size), "Currency"
Check "Weight", f.Weight, 400
Check "Charset", f.Charset, 1
Check "Bold", f.Bold, False
Check "Italic", f.Italic, False
Check "Underline", f.Underline, False
Check "Strikethrough", f.Strikethrough, False

' Each row: the weight to start from, what is done ("bold", "plain" or a new weight), and the
' weight and bold that follow.
Dim rows, row
rows = Array( _
    Array(400, "bold", 700, True), _
    Array(800, "plain", 400, False), _
    Array(600, "plain", 600, False), _
    Array(700, "bold", 700, True), _
    Array(900, "bold", 900, True), _
    Array(700, 650, 650, False), _
    Array(400, 700, 700, True), _
    Array(700, -5, -5, False))
For Each row In rows
    f.Weight = row(0)
    Select Case row(1)
        Case "bold": f.Bold = True
        Case "plain": f.Bold = False
        Case Else: f.Weight = row(1)
    End Select
    Check "Weight after " & row(0) & "/" & row(1), f.Weight, row(2)
    Check "Bold after " & row(0) & "/" & row(1), f.Bold, row(3)
Next

f.Name = "Arial"
Check "Name", f.Name, "Arial"
f.Name = ""
Dim name
name = f.Name
Check "empty Name", name, ""
Check "TypeName of an empty Name", TypeName(name), "String"

f.Size = 12.5
Check "Size 12.5", f.Size, 12.5

Dim code
On Error Resume Next
Dim copy
Set copy = f.Clone(True)
code = Err.Number
Err.Clear
On Error GoTo 0
Check "Clone through dispatch", code, NOT_IMPLEMENTED

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
