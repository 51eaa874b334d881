#pragma once

// The operations of _Zomi_main in the order of its function table. The interface, the library's
// dispatch table and the Client's functions are all made from this list.
//
//     ACTION(dispatch id, name, parameters...)
//     QUERY(dispatch id, name, type of the result, parameters...)
//
// A parameter is (use, type, name). All travel by reference, but the library writes only to those
// marked inout. One marked optional may be left out, which is the same as empty text or 0.

// clang-format off
#define ZOMI_OPERATIONS(ACTION, QUERY) \
    ACTION(0x60030000, MausUhr) \
    ACTION(0x60030001, MausZeiger) \
    ACTION(0x60030002, NullCursor) \
    ACTION(0x60030003, ZomiInit, (optional, Text, appiniPath)) \
    ACTION(0x60030004, SetPitchSpeed, (in, Long, pitchSpeed)) \
    ACTION(0x60030005, ZomiStart) \
    QUERY(0x60030006, ZomiLoop, Boolean) \
    ACTION(0x60030007, ZomiEnd) \
    ACTION(0x60030008, SetZomiWindow, (in, Long, hwnd)) \
    ACTION(0x60030009, InstanzÜbergabe, (in, Instance, Instanz)) \
    QUERY(0x6003000a, GetSizeX, Long, (in, Text, scenename)) \
    QUERY(0x6003000b, GetSizeY, Long, (in, Text, scenename)) \
    ACTION(0x6003000c, KeyEvent, (in, Long, value1)) \
    ACTION(0x6003000d, EventAuslösen, (inout, Text, befehl), (inout, Text, value1), \
           (inout, Text, value2)) \
    ACTION(0x6003000e, SetSpeed, (in, Long, speed)) \
    ACTION(0x6003000f, SetPlayTime, (in, Double, Time)) \
    ACTION(0x60030010, SpeedTest) \
    QUERY(0x60030011, GetMatrixWert, Long, (in, Long, pos)) \
    ACTION(0x60030012, FormVisible) \
    ACTION(0x60030013, SetTavikSample, (in, Text, name)) \
    ACTION(0x60030014, SavePresets, (in, Text, name)) \
    ACTION(0x60030015, LoadPresets, (in, Text, name)) \
    ACTION(0x60030016, SetzeVolumen, (in, Double, wert)) \
    ACTION(0x60030017, StarteWave) \
    QUERY(0x60030018, GetFaderValueR, Long) \
    ACTION(0x60030019, SetComForm, (in, Object, ComForm)) \
    QUERY(0x6003001a, GetFaderValueL, Long) \
    QUERY(0x6003001b, GetVolume, Long) \
    ACTION(0x6003001c, SetFader, (in, Long, Value)) \
    ACTION(0x6003001d, SetVolume, (in, Long, volume)) \
    ACTION(0x6003001e, SetScratchMouseSpeed, (inout, Long, mousespeed)) \
    QUERY(0x6003001f, GetMouseScratchSpeed, Long) \
    ACTION(0x60030020, SetSample, (in, Text, samplePath)) \
    ACTION(0x60030021, SetPegel, (in, Long, pegelPromille)) \
    ACTION(0x60030022, SetMouseVisible, (in, Boolean, State)) \
    ACTION(0x60030023, PlayLeft, (optional, Long, speed)) \
    ACTION(0x60030024, StopLeft) \
    ACTION(0x60030025, StartRight) \
    ACTION(0x60030026, StopRight) \
    ACTION(0x60030027, SetLeft, (inout, Long, angle)) \
    ACTION(0x60030028, SetRight, (inout, Long, angle)) \
    ACTION(0x60030029, SetFadenPos, (in, Long, fadenPosition)) \
    ACTION(0x6003002a, CloseScratchRestart) \
    ACTION(0x6003002b, InitScratch, (in, Text, samplePath), (in, Text, floFilePath), \
           (in, Text, tmpFile), (in, Long, fadenPosition), (in, Long, pitchSpeed)) \
    ACTION(0x6003002c, SetFlowFile, (in, Text, floFilePath)) \
    ACTION(0x6003002d, SetTempFile, (in, Text, tempFilePath)) \
    ACTION(0x6003002e, ScratchStart) \
    ACTION(0x6003002f, ScratchStop) \
    ACTION(0x60030030, SetSaveFile, (in, Text, saveFilePath)) \
    ACTION(0x60030032, PaintScratch) \
    ACTION(0x60030040, LoadShowWave, (in, Text, elementname), (in, Text, wavePath)) \
    ACTION(0x60030041, SetVocoderSampleName, (in, Text, elementname), (in, Text, pfad)) \
    ACTION(0x60030042, InitRobotVoice) \
    ACTION(0x60030043, LoadSpeachFile, (in, Text, path)) \
    ACTION(0x60030044, SaveSpeachFile, (in, Text, path)) \
    ACTION(0x60030045, SetVoiceSampleName, (in, Text, samplename)) \
    ACTION(0x60030046, ShowQuickTips, (in, Boolean, paintquicktips)) \
    ACTION(0x60030047, StopVocoderPlay) \
    QUERY(0x60030048, Version, Long) \
    ACTION(0x60030049, SetPath, (in, Text, path)) \
    QUERY(0x60030059, GetHwnd, Long) \
    QUERY(0x6003005a, GetSliderValue, Long, (in, Text, buttonname)) \
    ACTION(0x6003006a, ModulBefehl, (in, Text, befehl), (optional, Text, befehlvalue))
// clang-format on

// NOLINTBEGIN(bugprone-macro-parentheses)
// ZOMI_EACH(F, (a, b, c), (d, e, f)) gives F(a, b, c), F(d, e, f), for up to six parameters.
#define ZOMI_EACH(F, ...) __VA_OPT__(ZOMI_EACH_1(F, __VA_ARGS__))
#define ZOMI_EACH_1(F, first, ...) F first __VA_OPT__(, ZOMI_EACH_2(F, __VA_ARGS__))
#define ZOMI_EACH_2(F, first, ...) F first __VA_OPT__(, ZOMI_EACH_3(F, __VA_ARGS__))
#define ZOMI_EACH_3(F, first, ...) F first __VA_OPT__(, ZOMI_EACH_4(F, __VA_ARGS__))
#define ZOMI_EACH_4(F, first, ...) F first __VA_OPT__(, ZOMI_EACH_5(F, __VA_ARGS__))
#define ZOMI_EACH_5(F, first, ...) F first __VA_OPT__(, ZOMI_EACH_6(F, __VA_ARGS__))
#define ZOMI_EACH_6(F, last) F last
// NOLINTEND(bugprone-macro-parentheses)
