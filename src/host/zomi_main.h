#pragma once

#include "base/numbers.h"
#include "host/host_connection.h"

#include <memory>
#include <string>

namespace zomi {

class Library;

/// The library's one public class; docs/host-guide.md describes its operations. All instances work
/// on the same Library, on the host's thread. Whoever calls an operation keeps the instance alive
/// until it returns. An argument that the host leaves out arrives as empty text or 0.
class Zomi_main {
public:
    /// Both must outlive the instance.
    Zomi_main(Library& library, HostConnection& connection);
    ~Zomi_main();

    Zomi_main(const Zomi_main&) = delete;
    Zomi_main& operator=(const Zomi_main&) = delete;

    // Life cycle, windows and events

    void SetPath(const std::string& path);
    void ZomiInit(const std::string& appiniPath);
    /// Null ends all events. An instance other than this one is retained.
    void InstanzÜbergabe(Zomi_main* Instanz);
    void SetComForm(std::shared_ptr<HostForm> form);
    void ZomiStart();
    void SetZomiWindow(Long hwnd);
    void FormVisible();
    bool ZomiLoop();
    void ZomiEnd();

    Long Version();
    void SpeedTest();
    Long GetHwnd();
    Long GetSizeX(const std::string& scenename);
    Long GetSizeY(const std::string& scenename);
    void ShowQuickTips(bool paintquicktips);
    void MausUhr();
    void MausZeiger();
    void NullCursor();
    void SetMouseVisible(bool State);

    void ModulBefehl(const std::string& befehl, const std::string& befehlvalue);
    void EventAuslösen(std::string& befehl, std::string& value1, std::string& value2);
    void KeyEvent(Long value1);

    /// While it is false, nothing reaches the host.
    bool sendEvents = false;

    // Pattern editor

    void SetPlayTime(double Time);
    Long GetMatrixWert(Long pos);
    void SetzeVolumen(double wert);
    void StarteWave();
    void SetTavikSample(const std::string& name);
    void SavePresets(const std::string& name);
    void LoadPresets(const std::string& name);
    Long GetSliderValue(const std::string& buttonname);

    // Scratch desk

    void InitScratch(const std::string& samplePath, const std::string& floFilePath,
                     const std::string& tmpFile, Long fadenPosition, Long pitchSpeed);
    void CloseScratchRestart();
    void SetFlowFile(const std::string& floFilePath);
    void SetTempFile(const std::string& tempFilePath);
    void SetSaveFile(const std::string& saveFilePath);
    void SetFadenPos(Long fadenPosition);
    void PaintScratch();
    void ScratchStart();
    void ScratchStop();

    void SetSpeed(Long speed);
    void SetPitchSpeed(Long pitchSpeed);
    void PlayLeft(Long speed);
    void StopLeft();
    void StartRight();
    void StopRight();
    void SetLeft(Long& angle);
    void SetRight(Long& angle);

    Long GetFaderValueL();
    Long GetFaderValueR();
    void SetFader(Long Value);
    Long GetVolume();
    void SetVolume(Long volume);
    Long GetMouseScratchSpeed();
    void SetScratchMouseSpeed(Long& mousespeed);
    void SetSample(const std::string& samplePath);
    void SetPegel(Long pegelPromille);

    // Vocoder

    void LoadShowWave(const std::string& elementname, const std::string& wavePath);
    void SetVocoderSampleName(const std::string& elementname, const std::string& pfad);
    void StopVocoderPlay();

    // Robot voice

    void InitRobotVoice();
    void LoadSpeachFile(const std::string& path);
    void SaveSpeachFile(const std::string& path);
    void SetVoiceSampleName(const std::string& samplename);

    HostConnection& connection() { return connection_; }

private:
    void callComForm(Triple& triple);
    void actOnKey(Long code);

    void ArmOn_L();
    void ArmOff_L();
    void ArmOn_R();
    void ArmOff_R();
    void StartTurnTable_L(Long speed);
    void StopTurnTable_L();
    void SetTurnTable_L(Long& angle);
    void SetTurnTable_R(Long& angle);
    void SetMouseSpeedScroller(Long percent);
    /// Nothing for a desk without a mouse-speed scroller.
    std::optional<Long> readMouseScratchSpeed();
    void SetNullCursor();

    Library& library_;
    HostConnection& connection_;
    std::shared_ptr<HostForm> ComForm;
};

} // namespace zomi
