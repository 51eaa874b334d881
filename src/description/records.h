#pragma once

#include "base/pixels.h"
#include "base/text.h"

#include <memory>
#include <string>
#include <vector>

// What the descriptions say, with lengths already scaled to the resolution class. The caches hold
// the fields in the order in which they are declared here.

namespace zomi {

constexpr std::string_view kPassive = "passive";
constexpr std::string_view kActive = "active";
constexpr std::string_view kPassiveRollover = "passiverollover";
constexpr std::string_view kActiveRollover = "activerollover";

struct AppInfo {
    std::string Title;
    std::string TextPath;
    /// The application XML, relative to AppPath.
    std::string AppFile;
    std::string QuickTipFont;
    Long QuickTipFontSize = 0;
    std::string QuickTipBackColor;
    std::string QuickTipForeColor;
};

/// The elements that one pass of a scene's build paints.
struct ElementList {
    /// Named by the application description; they are painted first.
    std::vector<std::string> own;
    /// Joined by their ORDER word during the last reading of the elements.
    std::vector<std::string> joined;
};

struct SzeneInfo {
    std::string Name;
    std::string Path;
    /// 1 while the scene is open.
    Long Status = 0;
    ElementList FirstElements;
    ElementList SecondElements;
    ElementList LastElements;
    std::string WindowName;
    std::string Mask;
    /// The window's four values are not scaled.
    Long Width = 0;
    Long Top = 0;
    Long Height = 0;
    Long Left = 0;
    std::string IniFile;
};

/// A place in a skin image, and the caption that is drawn over it.
struct BitmapInfo {
    std::string Scene;
    std::string SubTyp;
    std::string Name;
    std::string Font;
    Long FontSize = 0;
    std::string Color;
    std::string Alignment;
    std::string Style;
    std::string Orientation;
    std::string Text;
    Long Left = 0;
    Long Top = 0;
    Long Width = 0;
    Long Height = 0;
    /// Relative to SkinRoot.
    std::string Path;
    bool Loaded = false;
    /// Null also after a load that failed.
    std::shared_ptr<PixelBuffer> SourceDC;

    Point origin() const { return {Left, Top}; }
};

struct TextPair {
    std::string first;
    std::string second;
};

/// An element of a scene, of whatever kind.
struct ButtonInfo {
    std::string Name;
    std::string Scene;
    std::string SubTyp;
    std::string QuickTip;
    Long QuickTipWait = 0;
    std::string Cursor;
    std::string State;
    Long ResizeLeft = 0;
    Long ResizeTop = 0;
    Long PatternX = 0;
    Long PatternY = 0;
    std::string ClickMask;
    std::string Active;
    /// For sliders and knobs, the film strip.
    std::string Passive;
    std::string PassiveRollover;
    std::string ActiveRollover;
    Long Left = 0;
    Long Top = 0;
    Long Width = 0;
    Long Height = 0;
    std::string FunctionName;
    std::string FunctionValue;
    std::vector<TextPair> Shortcut;
    /// A slider's knob in pixels from its left or bottom edge; a rotary knob's angle.
    Long PointerPosition = 0;
    Long Phases = 0;
    Long DefaultPhase = 0;
    Long Min = 0;
    Long Max = 0;
    Long Med = 0;
    Long PointerMin = 0;
    Long PointerMax = 0;
    Long PointerMed = 0;
    std::string Orientation;
    Long PointerWidth = 0;
    Long PointerHeight = 0;
    std::string UpperCurve;
    std::string LowerCurve;
    /// The free named values, as pairs of name and value.
    std::vector<TextPair> Values;
    std::string RadioGroup;
    std::string Direction;
    /// A slider's or knob's value; a scroller's head centre in pixels from its own origin.
    Long StartWert = 0;
    std::string Persistent;
    std::string Behave;
    std::string Order;
    float DragPosition = 0;
    Long Reserved1 = 0;
    Long Reserved2 = 0;
    std::uint32_t FadeStartTime = 0;
    std::string ScrollerCornerLT;
    std::string ScrollerCornerRB;
    std::string ScrollerBackground;
    std::string ScrollerHeadLT;
    std::string ScrollerHeadRB;
    std::string ScrollerHead;
    Long DragOffset = 0;
    Long ScrollHeadMinSize = 0;
    /// Index into ElementForms.
    Long FormIndex = 0;

    Rect rect() const { return {Left, Top, Width, Height}; }
    bool isKind(std::string_view word) const { return equalsNoCase(SubTyp, word); }
    bool inState(std::string_view word) const { return equalsNoCase(State, word); }
    bool isHorizontal() const { return equalsNoCase(Orientation, "horizontal"); }
    bool isVertical() const { return equalsNoCase(Orientation, "vertical"); }
    bool isSliderOrKnob() const { return isKind("slider") || isKind("turn"); }
};

} // namespace zomi
