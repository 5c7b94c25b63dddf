/*
 * Maps an SDL scan code to the one-byte DirectInput key code that the game's bindings and key.ini
 * hold, through one switch with a case for each key the game knows. The answer rests only on the
 * physical key SDL reports, not on the active layout, so the same position always gives the same
 * code. Codes with no case give 0.
 */
#include "host/sdl/sdl_keymap.h"

#include <SDL.h>

#include "host/dik.h"

namespace host::detail {

// SDL names keys by their position on the board, as the scan codes do. The
// bindings and key.ini files were made on a Japanese 106-key board, whose
// keys around the right of the letter block carry other codes than the US
// ones: those positions give the Japanese codes, so the default bindings
// sit on the same physical keys everywhere.
uint8_t DikFromSdlScancode(int sdlScancode) {
  // The parameter is a plain int, so values outside the SDL_Scancode enumeration, negative ones
  // included, simply reach the default case.
  switch (sdlScancode) {
    case SDL_SCANCODE_ESCAPE: return DIK_ESCAPE;
    case SDL_SCANCODE_1: return DIK_1;
    case SDL_SCANCODE_2: return DIK_2;
    case SDL_SCANCODE_3: return DIK_3;
    case SDL_SCANCODE_4: return DIK_4;
    case SDL_SCANCODE_5: return DIK_5;
    case SDL_SCANCODE_6: return DIK_6;
    case SDL_SCANCODE_7: return DIK_7;
    case SDL_SCANCODE_8: return DIK_8;
    case SDL_SCANCODE_9: return DIK_9;
    case SDL_SCANCODE_0: return DIK_0;
    case SDL_SCANCODE_MINUS: return DIK_MINUS;
    case SDL_SCANCODE_EQUALS: return DIK_CIRCUMFLEX;  // left of Backspace on a US board
    case SDL_SCANCODE_BACKSPACE: return DIK_BACK;
    case SDL_SCANCODE_TAB: return DIK_TAB;
    case SDL_SCANCODE_Q: return DIK_Q;
    case SDL_SCANCODE_W: return DIK_W;
    case SDL_SCANCODE_E: return DIK_E;
    case SDL_SCANCODE_R: return DIK_R;
    case SDL_SCANCODE_T: return DIK_T;
    case SDL_SCANCODE_Y: return DIK_Y;
    case SDL_SCANCODE_U: return DIK_U;
    case SDL_SCANCODE_I: return DIK_I;
    case SDL_SCANCODE_O: return DIK_O;
    case SDL_SCANCODE_P: return DIK_P;
    case SDL_SCANCODE_LEFTBRACKET: return DIK_AT;         // right of P
    case SDL_SCANCODE_RIGHTBRACKET: return DIK_LBRACKET;  // the next one
    case SDL_SCANCODE_BACKSLASH: return DIK_RBRACKET;     // and the one after
    // Backslash and this ISO key return the same code, as do the two mute codes below, so the
    // mapping is not one-to-one and a DirectInput code cannot be turned back into a single SDL
    // key.
    case SDL_SCANCODE_NONUSHASH: return DIK_RBRACKET;     // the same key on ISO boards
    case SDL_SCANCODE_RETURN: return DIK_RETURN;
    // Left and right Control, Shift, Alt and the GUI keys each get their own code, so the two
    // sides stay apart.
    case SDL_SCANCODE_LCTRL: return DIK_LCONTROL;
    case SDL_SCANCODE_A: return DIK_A;
    case SDL_SCANCODE_S: return DIK_S;
    case SDL_SCANCODE_D: return DIK_D;
    case SDL_SCANCODE_F: return DIK_F;
    case SDL_SCANCODE_G: return DIK_G;
    case SDL_SCANCODE_H: return DIK_H;
    case SDL_SCANCODE_J: return DIK_J;
    case SDL_SCANCODE_K: return DIK_K;
    case SDL_SCANCODE_L: return DIK_L;
    case SDL_SCANCODE_SEMICOLON: return DIK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return DIK_COLON;  // right of the semicolon
    case SDL_SCANCODE_GRAVE: return DIK_GRAVE;
    case SDL_SCANCODE_LSHIFT: return DIK_LSHIFT;
    case SDL_SCANCODE_Z: return DIK_Z;
    case SDL_SCANCODE_X: return DIK_X;
    case SDL_SCANCODE_C: return DIK_C;
    case SDL_SCANCODE_V: return DIK_V;
    case SDL_SCANCODE_B: return DIK_B;
    case SDL_SCANCODE_N: return DIK_N;
    case SDL_SCANCODE_M: return DIK_M;
    case SDL_SCANCODE_COMMA: return DIK_COMMA;
    case SDL_SCANCODE_PERIOD: return DIK_PERIOD;
    case SDL_SCANCODE_SLASH: return DIK_SLASH;
    case SDL_SCANCODE_RSHIFT: return DIK_RSHIFT;
    // The keypad asterisk sits among the main-block keys because DirectInput gives it a code
    // between right Shift and left Alt.
    case SDL_SCANCODE_KP_MULTIPLY: return DIK_MULTIPLY;
    // SDL's Alt keys return DirectInput's Menu codes, its name for Alt.
    case SDL_SCANCODE_LALT: return DIK_LMENU;
    case SDL_SCANCODE_SPACE: return DIK_SPACE;
    case SDL_SCANCODE_CAPSLOCK: return DIK_CAPITAL;
    case SDL_SCANCODE_F1: return DIK_F1;
    case SDL_SCANCODE_F2: return DIK_F2;
    case SDL_SCANCODE_F3: return DIK_F3;
    case SDL_SCANCODE_F4: return DIK_F4;
    case SDL_SCANCODE_F5: return DIK_F5;
    case SDL_SCANCODE_F6: return DIK_F6;
    case SDL_SCANCODE_F7: return DIK_F7;
    case SDL_SCANCODE_F8: return DIK_F8;
    case SDL_SCANCODE_F9: return DIK_F9;
    case SDL_SCANCODE_F10: return DIK_F10;
    // SDL reports both Num Lock and the Clear key of Apple keypads under this one scan code, so
    // both map to Num Lock.
    case SDL_SCANCODE_NUMLOCKCLEAR: return DIK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return DIK_SCROLL;
    case SDL_SCANCODE_KP_7: return DIK_NUMPAD7;
    case SDL_SCANCODE_KP_8: return DIK_NUMPAD8;
    case SDL_SCANCODE_KP_9: return DIK_NUMPAD9;
    case SDL_SCANCODE_KP_MINUS: return DIK_SUBTRACT;
    case SDL_SCANCODE_KP_4: return DIK_NUMPAD4;
    case SDL_SCANCODE_KP_5: return DIK_NUMPAD5;
    case SDL_SCANCODE_KP_6: return DIK_NUMPAD6;
    case SDL_SCANCODE_KP_PLUS: return DIK_ADD;
    case SDL_SCANCODE_KP_1: return DIK_NUMPAD1;
    case SDL_SCANCODE_KP_2: return DIK_NUMPAD2;
    case SDL_SCANCODE_KP_3: return DIK_NUMPAD3;
    case SDL_SCANCODE_KP_0: return DIK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return DIK_DECIMAL;
    // The extra key beside left Shift on ISO boards, absent on US and Japanese ones.
    case SDL_SCANCODE_NONUSBACKSLASH: return DIK_OEM_102;
    case SDL_SCANCODE_F11: return DIK_F11;
    case SDL_SCANCODE_F12: return DIK_F12;
    // F16 and above have no case and give 0.
    case SDL_SCANCODE_F13: return DIK_F13;
    case SDL_SCANCODE_F14: return DIK_F14;
    case SDL_SCANCODE_F15: return DIK_F15;
    case SDL_SCANCODE_INTERNATIONAL2: return DIK_KANA;        // katakana / hiragana
    case SDL_SCANCODE_INTERNATIONAL1: return DIK_ABNT_C1;     // ro, left of right Shift
    case SDL_SCANCODE_INTERNATIONAL4: return DIK_CONVERT;     // henkan
    case SDL_SCANCODE_INTERNATIONAL5: return DIK_NOCONVERT;   // muhenkan
    case SDL_SCANCODE_INTERNATIONAL3: return DIK_YEN;         // yen, beside Backspace on Japanese boards
    case SDL_SCANCODE_KP_EQUALS: return DIK_NUMPADEQUALS;
    // Media and browser keys carry over by name; SDL's other consumer keys have no case and give
    // 0.
    case SDL_SCANCODE_AUDIOPREV: return DIK_PREVTRACK;
    case SDL_SCANCODE_AUDIONEXT: return DIK_NEXTTRACK;
    // Keypad Enter, right Control, keypad divide and right Alt are extended keys: DirectInput
    // gives each its main-block twin's code plus 0x80, for example Return 0x1C becomes 0x9C, so
    // the two Enter keys stay distinct.
    case SDL_SCANCODE_KP_ENTER: return DIK_NUMPADENTER;
    case SDL_SCANCODE_RCTRL: return DIK_RCONTROL;
    case SDL_SCANCODE_AUDIOMUTE: return DIK_MUTE;
    case SDL_SCANCODE_MUTE: return DIK_MUTE;
    case SDL_SCANCODE_CALCULATOR: return DIK_CALCULATOR;
    case SDL_SCANCODE_AUDIOPLAY: return DIK_PLAYPAUSE;
    case SDL_SCANCODE_AUDIOSTOP: return DIK_MEDIASTOP;
    case SDL_SCANCODE_VOLUMEDOWN: return DIK_VOLUMEDOWN;
    case SDL_SCANCODE_VOLUMEUP: return DIK_VOLUMEUP;
    case SDL_SCANCODE_AC_HOME: return DIK_WEBHOME;
    case SDL_SCANCODE_KP_COMMA: return DIK_NUMPADCOMMA;
    case SDL_SCANCODE_KP_DIVIDE: return DIK_DIVIDE;
    // Print Screen takes DirectInput's SysRq code, the name it uses for that key.
    case SDL_SCANCODE_PRINTSCREEN: return DIK_SYSRQ;
    case SDL_SCANCODE_RALT: return DIK_RMENU;
    case SDL_SCANCODE_PAUSE: return DIK_PAUSE;
    // Home, the arrows, Page Up and Down, Insert and Delete return codes apart from the keypad
    // digits at the same spots, so the two blocks stay distinct.
    case SDL_SCANCODE_HOME: return DIK_HOME;
    case SDL_SCANCODE_UP: return DIK_UP;
    // Prior and Next are DirectInput's names for Page Up and Page Down.
    case SDL_SCANCODE_PAGEUP: return DIK_PRIOR;
    case SDL_SCANCODE_LEFT: return DIK_LEFT;
    case SDL_SCANCODE_RIGHT: return DIK_RIGHT;
    case SDL_SCANCODE_END: return DIK_END;
    case SDL_SCANCODE_DOWN: return DIK_DOWN;
    case SDL_SCANCODE_PAGEDOWN: return DIK_NEXT;
    case SDL_SCANCODE_INSERT: return DIK_INSERT;
    case SDL_SCANCODE_DELETE: return DIK_DELETE;
    // The GUI keys are the Windows keys of a PC board and the Command keys of an Apple one.
    case SDL_SCANCODE_LGUI: return DIK_LWIN;
    case SDL_SCANCODE_RGUI: return DIK_RWIN;
    case SDL_SCANCODE_APPLICATION: return DIK_APPS;
    case SDL_SCANCODE_POWER: return DIK_POWER;
    case SDL_SCANCODE_SLEEP: return DIK_SLEEP;
    case SDL_SCANCODE_AC_SEARCH: return DIK_WEBSEARCH;
    case SDL_SCANCODE_AC_BOOKMARKS: return DIK_WEBFAVORITES;
    case SDL_SCANCODE_AC_REFRESH: return DIK_WEBREFRESH;
    case SDL_SCANCODE_AC_STOP: return DIK_WEBSTOP;
    case SDL_SCANCODE_AC_FORWARD: return DIK_WEBFORWARD;
    case SDL_SCANCODE_AC_BACK: return DIK_WEBBACK;
    case SDL_SCANCODE_COMPUTER: return DIK_MYCOMPUTER;
    case SDL_SCANCODE_MAIL: return DIK_MAIL;
    case SDL_SCANCODE_MEDIASELECT: return DIK_MEDIASELECT;
    // DirectInput assigns no key the code 0, so this fallback never collides with a mapped key's
    // code.
    default: return 0;
  }
}

}  // namespace host::detail
