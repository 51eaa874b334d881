#include "platform/windows/controls.h"

#include "platform/windows/fonts.h"

namespace zomi::platform::win32 {
namespace {

template <typename Pointee>
LPARAM address(Pointee* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

class NativeControl : public NativeWindow {
public:
    void setStyle(const TextStyle& style) {
        auto font = createFont(style.font);
        send(WM_SETFONT, reinterpret_cast<WPARAM>(font.get()));
        font_ = std::move(font);
        style_ = style;
        background_.reset(CreateSolidBrush(toSystem(style.background)));
        if (hwnd())
            InvalidateRect(hwnd(), nullptr, TRUE);
    }

protected:
    LRESULT respond(Message message) override {
        if (message.id != kReflected + WM_CTLCOLOREDIT &&
            message.id != kReflected + WM_CTLCOLORLISTBOX)
            return NativeWindow::respond(message);
        const auto context = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(context, toSystem(style_.text));
        SetBkColor(context, toSystem(style_.background));
        return address(background_.get());
    }

private:
    TextStyle style_;
    GdiObject<HFONT> font_;
    GdiObject<HBRUSH> background_;
};

class NativeList final : public NativeControl {
    LRESULT respond(Message message) override {
        if (message.id == WM_MOUSEWHEEL) {
            scroll(GET_WHEEL_DELTA_WPARAM(message.wParam));
            return 0;
        }
        // The control's own notification comes from the middle of its code, and for a click only
        // at the release; so we compare the selection before and after each input instead.
        const bool isInput = (message.id >= WM_MOUSEFIRST && message.id <= WM_MOUSELAST) ||
                             (message.id >= WM_KEYFIRST && message.id <= WM_KEYLAST);
        if (!isInput)
            return NativeControl::respond(message);
        const LRESULT before = send(LB_GETCURSEL);
        const LRESULT result = NativeControl::respond(message);
        if (send(LB_GETCURSEL) != before)
            emit(&WindowEvents::selectionChanged);
        return result;
    }

    bool isDoubleClick(Message press) const override { return press.id == WM_LBUTTONDBLCLK; }

    /// Without a scroll bar the control ignores the wheel.
    void scroll(int turn) {
        constexpr int kTurnPerRow = WHEEL_DELTA / 3;
        unspentTurn_ += turn;
        const LRESULT top = send(LB_GETTOPINDEX) - unspentTurn_ / kTurnPerRow;
        unspentTurn_ %= kTurnPerRow;
        send(LB_SETTOPINDEX, std::max<LRESULT>(std::min(top, send(LB_GETCOUNT) - 1), 0));
    }

    int unspentTurn_ = 0;
};

class NativeEdit final : public NativeControl {
    LRESULT respond(Message message) override {
        // A multi-line edit control does not know Ctrl+A before Windows 10.
        constexpr WPARAM kControlA = 1;
        if (message.id == WM_CHAR && message.wParam == kControlA)
            return send(EM_SETSEL, 0, -1);
        return NativeControl::respond(message);
    }
};

class SystemListBox final : public WindowOver<ListBox, NativeList> {
public:
    using WindowOver::WindowOver;

    void setStyle(const TextStyle& style, Long rowHeight) override {
        constexpr Long kTallestRow = 255;
        native_->setStyle(style);
        native_->send(LB_SETITEMHEIGHT, 0, std::clamp(rowHeight, 1, kTallestRow));
    }

    void clear() override { native_->send(LB_RESETCONTENT); }

    void append(std::string_view entry) override {
        native_->send(LB_ADDSTRING, 0, address(toWide(entry).c_str()));
    }

    Long count() override { return static_cast<Long>(native_->send(LB_GETCOUNT)); }

    std::string entry(Long index) override {
        if (!holds(index))
            return {};
        std::wstring text(native_->send(LB_GETTEXTLEN, index), L'\0');
        text.resize(native_->send(LB_GETTEXT, index, address(text.data())));
        return fromWide(text);
    }

    Long selection() override {
        return native_->hwnd() ? static_cast<Long>(native_->send(LB_GETCURSEL)) : -1;
    }

    void select(Long index) override {
        if (index == -1 || holds(index))
            native_->send(LB_SETCURSEL, index);
    }

    Long topIndex() override { return static_cast<Long>(native_->send(LB_GETTOPINDEX)); }

    void setTopIndex(Long index) override {
        if (holds(index))
            native_->send(LB_SETTOPINDEX, index);
    }

private:
    bool holds(Long index) { return index >= 0 && index < count(); }
};

class SystemTextBox final : public WindowOver<TextBox, NativeEdit> {
public:
    using WindowOver::WindowOver;

    void setStyle(const TextStyle& style) override { native_->setStyle(style); }

    std::string text() override { return fromWide(content()); }

    void setText(std::string_view text) override {
        SetWindowTextW(native_->hwnd(), toWide(withCrLf(text)).c_str());
    }

    std::string selectedText() override {
        DWORD first = 0;
        DWORD end = 0;
        native_->send(EM_GETSEL, address(&first), address(&end));
        const std::wstring all = content();
        return first < all.size() ? fromWide(all.substr(first, end - first)) : std::string();
    }

private:
    static std::string withCrLf(std::string_view text) {
        std::string result;
        char previous = 0;
        for (const char character : text) {
            if (character != '\r' && character != '\n')
                result += character;
            else if (character == '\r' || previous != '\r')
                result += "\r\n";
            previous = character;
        }
        return result;
    }

    std::wstring content() const {
        std::wstring text(GetWindowTextLengthW(native_->hwnd()), L'\0');
        text.resize(
            GetWindowTextW(native_->hwnd(), text.data(), static_cast<int>(text.size() + 1)));
        return text;
    }
};

} // namespace

std::unique_ptr<ListBox> createListBox(const std::shared_ptr<NativeWindow>& parent) {
    auto list = NativeWindow::create<NativeList>(parent->system(), parent, L"LISTBOX",
                                                 LBS_NOINTEGRALHEIGHT);
    return list ? std::make_unique<SystemListBox>(std::move(list)) : nullptr;
}

std::unique_ptr<TextBox> createTextBox(const std::shared_ptr<NativeWindow>& parent) {
    auto edit = NativeWindow::create<NativeEdit>(parent->system(), parent, L"EDIT",
                                                 ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                                                     ES_NOHIDESEL);
    if (!edit)
        return nullptr;
    // Lifts the limit of 30,000 typed characters.
    edit->send(EM_SETLIMITTEXT, 0);
    return std::make_unique<SystemTextBox>(std::move(edit));
}

} // namespace zomi::platform::win32
