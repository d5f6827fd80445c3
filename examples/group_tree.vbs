' A host turns a group-tree stream into the report's group navigation and shows it. The stream
' is written here with the test-side encoder (the scriptable one registered in the build's
' prefix); a real host gets it from the report engine.
Option Explicit

Dim e, factory, tree
Set e = CreateObject("VellumarkTest.StreamEncoder")
' Three levels below the root, the third hidden by the mask; the root announces two groups.
e.TreeHeader 3, 7, 2
e.GroupNode "0", "Europe", 2
e.GroupNode "0,0", "France", 1
e.GroupNode "0,0,0", "Paris", 0
e.GroupNode "0,1", "Italy", 0
e.GroupNode "1", "Asia", 1
e.GroupNode "1,0", "Japan", 0
e.EndTag

Set factory = CreateObject("Marrowind.QLGFactory")
Set tree = factory.GetGroupTree(e.Data)

Sub Show(node, indent)
    Dim i, child
    For i = 0 To node.GetNumberOfLoadedSubgroups() - 1
        Set child = node.GetNthSubgroup(i)
        WScript.Echo indent & child.GroupName & "  (level " & child.GroupLevel & ", " & _
                     child.NumberOfChildren & " children, visible " & child.IsVisible & ")"
        Show child, indent & "  "
    Next
End Sub

WScript.Echo "GroupTree from a group-tree stream of " & e.Length & " bytes"
WScript.Echo "  IsHierarchicalTree = " & tree.IsHierarchicalTree
WScript.Echo "  " & tree.TreeRoot.GroupName & "  (" & tree.TreeRoot.NumberOfChildren & " children)"
Show tree.TreeRoot, "    "
