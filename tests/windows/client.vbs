' client.vbs FOLDER: drives the scratch application in that folder. The exit code names the check
' that failed; 100 says that the script has run to its end.
Option Explicit

Sub Check(number, holds)
    If Not holds Then WScript.Quit number
End Sub

Dim zomi, angle, speed
Set zomi = CreateObject("Zomi_m02.Zomi_main")
Check 1, zomi.Version = 1002392

zomi.SetPath WScript.Arguments(0)
zomi.ZomiInit
zomi.sendEvents = True
zomi.ZomiStart
Check 2, zomi.sendEvents And zomi.GetHwnd <> 0 And zomi.GetSizeX("scratch") = 1024

angle = 370
zomi.SetLeft angle
Check 3, angle = 10
speed = 999999
zomi.SetScratchMouseSpeed speed
Check 4, speed = 1000

zomi.ModulBefehl "close"
Check 5, zomi.ZomiLoop
Check 6, Not zomi.ZomiLoop

zomi.ZomiEnd
Set zomi = Nothing
WScript.Quit 100
