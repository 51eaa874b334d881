/*
 * Translates X key symbols into Windows virtual-key codes, and keeps track of F1 and F2 whichever
 * window has the focus. Both parts rest on the server's keyboard mapping: virtualKey() looks up
 * all symbols of one key, while findKeys() searches the whole mapping for the two function keys.
 * The constructor of FunctionKeys selects raw events before it reads the present state, and from
 * then on pressed() brings that state up to date by draining the connection's events.
 */
#include "platform/linux/keyboard.h"

#include <utility>
#include <vector>

#include <X11/keysym.h>
#include <xcb/xinput.h>

namespace zomi::platform {
namespace {

/// Consecutive symbols with consecutive codes.
struct KeyRun {
    xcb_keysym_t first;
    int code;
    xcb_keysym_t count = 1;
};

// clang-format off
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {XK_a, 65, 26}, {XK_A, 65, 26}, {XK_0, 48, 10}, {XK_F1, 112, 24},

    {XK_BackSpace, 8}, {XK_Tab, 9}, {XK_Return, 13}, {XK_Pause, 19}, {XK_Escape, 27},
    {XK_space, 32}, {XK_Prior, key::kPageUp}, {XK_Next, key::kPageDown}, {XK_End, key::kEnd},
    {XK_Home, key::kHome}, {XK_Left, key::kLeft, 4}, {XK_Print, 44}, {XK_Insert, 45},
    {XK_Delete, 46}, {XK_Menu, 93},

    {XK_Shift_L, 16}, {XK_Shift_R, 16}, {XK_Control_L, 17}, {XK_Control_R, 17}, {XK_Alt_L, 18},
    {XK_Alt_R, 18}, {XK_ISO_Level3_Shift, 18}, {XK_Caps_Lock, 20}, {XK_Super_L, 91, 2},
    {XK_Num_Lock, 144}, {XK_Scroll_Lock, 145},

    {XK_KP_0, 96, 10}, {XK_KP_Multiply, 106}, {XK_KP_Add, 107}, {XK_KP_Subtract, 109},
    {XK_KP_Decimal, 110}, {XK_KP_Separator, 110}, {XK_KP_Divide, 111}, {XK_KP_Enter, 13},
    {XK_KP_Begin, 12}, {XK_KP_Prior, key::kPageUp}, {XK_KP_Next, key::kPageDown},
    {XK_KP_End, key::kEnd}, {XK_KP_Home, key::kHome}, {XK_KP_Left, key::kLeft, 4},
    {XK_KP_Insert, 45}, {XK_KP_Delete, 46},

    // Punctuation as on the American keyboard, then as on the German one.
    {XK_semicolon, 186}, {XK_equal, 187}, {XK_comma, 188}, {XK_minus, 189}, {XK_period, 190},
    {XK_slash, 191}, {XK_grave, 192}, {XK_bracketleft, 219, 3}, {XK_apostrophe, 222},
    {XK_udiaeresis, 186}, {XK_plus, 187}, {XK_numbersign, 191}, {XK_odiaeresis, 192},
    {XK_ssharp, 219}, {XK_dead_circumflex, 220}, {XK_dead_acute, 221}, {XK_adiaeresis, 222},
    {XK_less, 226},
});
// clang-format on

int codeOf(xcb_keysym_t symbol) {
    // The symbols are unsigned, so one below the run's first wraps round to a huge number and
    // fails the comparison too. XK_c is 2 behind XK_a and gives 65 + 2 = 67.
    for (const KeyRun run : kKeyRuns)
        if (symbol - run.first < run.count)
            return run.code + static_cast<int>(symbol - run.first);
    return 0;
}

/// The symbols of count keys from first on. Each key has equally many: plain, shifted, and so on.
std::vector<xcb_keysym_t> symbolsOf(const XServer& server, xcb_keycode_t first, int count) {
    const auto reply =
        server.ask(xcb_get_keyboard_mapping, xcb_get_keyboard_mapping_reply, first, count);
    if (!reply)
        return {};
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
    return {symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(reply.get())};
}

} // namespace

int virtualKey(const XServer& server, xcb_keycode_t keycode, xcb_keysym_t symbol) {
    // Letters follow the layout in use, and the numeric pad follows Num Lock.
    const int produced = codeOf(symbol);
    // The range holds the pad's digits as well as its arrows: XK_KP_7 gives 103, and XK_KP_Home,
    // from the same key, the code of Home.
    if ((produced >= 'A' && produced <= 'Z') || (symbol >= XK_KP_Space && symbol <= XK_KP_9))
        return produced;

    // Any other key keeps its code under Shift. French keyboards shift their digits.
    const std::vector<xcb_keysym_t> symbols = symbolsOf(server, keycode, 1);
    // Has to come before the search below: a French key with a minus plain and a 6 shifted would
    // otherwise give 189 instead of 54.
    if (symbols.size() > 1 && symbols[1] >= XK_0 && symbols[1] <= XK_9)
        return codeOf(symbols[1]);
    // A colon has no code of its own, but the plain symbol of its key on an American keyboard, the
    // semicolon, gives 186.
    for (const xcb_keysym_t candidate : symbols)
        if (const int code = codeOf(candidate))
            return code;
    return produced;
}

FunctionKeys::FunctionKeys()
    : server_(xcb_connect(nullptr, nullptr)), keys_{State{XK_F1}, State{XK_F2}} {
    // From version 2.1 on, raw events also come while somebody has grabbed the keyboard.
    if (!server_.ask(xcb_input_xi_query_version, xcb_input_xi_query_version_reply, 2, 2))
        return;
    // The request expects the mask right behind its head, whose 1 is the length of the mask in
    // units of four bytes.
    const struct {
        xcb_input_event_mask_t head{XCB_INPUT_DEVICE_ALL_MASTER, 1};
        std::uint32_t events =
            XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
    } selection;
    server_.send(xcb_input_xi_select_events_checked, server_.root(), 1, &selection.head);
    findKeys();

    // Asked after the events were selected, so that a key pressed in between cannot be missed. The
    // reply has one bit for each keycode: that of 67 is bit 3 of byte 8.
    if (const auto held = server_.ask(xcb_query_keymap, xcb_query_keymap_reply))
        for (State& state : keys_)
            state.down = (held->keys[state.keycode / 8] >> state.keycode % 8 & 1) != 0;
}

FunctionKeys::~FunctionKeys() {
    xcb_disconnect(server_.connection());
}

bool FunctionKeys::pressed(FunctionKey key) {
    while (const auto event = XReply<xcb_generic_event_t>(xcb_poll_for_event(server_.connection())))
        take(*event);
    State& state = keys_.at(static_cast<std::size_t>(key));
    // A key that went down and up again between two calls is reported once through struck; one
    // still held is reported each time.
    return std::exchange(state.struck, false) || state.down;
}

void FunctionKeys::findKeys() {
    const xcb_setup_t* setup = xcb_get_setup(server_.connection());
    if (!setup)
        return;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::vector<xcb_keysym_t> symbols = symbolsOf(server_, setup->min_keycode, count);
    // The division gives the symbols per key. With 248 keys from keycode 8 on and 1736 symbols,
    // that is 7, so index 413 belongs to key 59, which is keycode 67. Without a reply the list is
    // empty, and the old keycode stays.
    for (State& state : keys_)
        if (const auto found = std::ranges::find(symbols, state.symbol); found != symbols.end())
            state.keycode =
                setup->min_keycode + (found - symbols.begin()) / (std::ssize(symbols) / count);
}

void FunctionKeys::take(const xcb_generic_event_t& event) {
    if (event.response_type == XCB_MAPPING_NOTIFY)
        findKeys();
    if (event.response_type != XCB_GE_GENERIC)
        return;
    // The cast holds because raw presses and releases, which share one layout, are the only
    // generic events selected on this connection.
    const auto& raw = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event);
    for (State& state : keys_) {
        if (raw.detail == state.keycode) {
            state.down = raw.event_type == XCB_INPUT_RAW_KEY_PRESS;
            state.struck |= state.down;
        }
    }
}

} // namespace zomi::platform
