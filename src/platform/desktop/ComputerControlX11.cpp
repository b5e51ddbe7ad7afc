// The X11 form of ComputerControl. libX11 and libXtst are opened at run time,
// so the program starts, and scripts run with the no-op form, on a desktop
// without them or without an X11 display.
#include "platform/desktop/ComputerControl.h"

#include <QDir>
#include <QFile>
#include <memory>

#if defined(__linux__) && __has_include(<X11/Xlib.h>)
#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// Entry points looked up by name at run time, so nothing here links against libX11 or libXtst. The
// control calls these pointers without checking them, so an XLib may be used only after Load has
// returned true.
struct XLib {
    Display* (*OpenDisplay)(const char*) = nullptr;
    int (*CloseDisplay)(Display*) = nullptr;
    Window (*RootOf)(Display*) = nullptr;
    Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
    int (*GetWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                             unsigned char**)
        = nullptr;
    int (*Free)(void*) = nullptr;
    Status (*GetWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    int (*RaiseWindow)(Display*, Window) = nullptr;
    Status (*SendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*Flush)(Display*) = nullptr;
    KeyCode (*KeysymToKeycode)(Display*, KeySym) = nullptr;
    KeySym (*KeycodeToKeysym)(Display*, KeyCode, int, int) = nullptr;
    int (*FakeKeyEvent)(Display*, unsigned int, Bool, unsigned long) = nullptr;
    void* x11 = nullptr;
    void* xtst = nullptr;

    bool Load()
    {
        // RTLD_NOW resolves the library's own symbols at once, so one that cannot be completed
        // fails here and not at a later call.
        x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !xtst)
            return false;
        bool ok = true;
        // The cast takes its type from the pointer being filled, so each declaration above must
        // match the library's real signature; the compiler cannot check it. One missing name
        // leaves ok false whatever the later lookups find.
        auto get = [&](void* lib, auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            ok = ok && fn;
        };
        get(x11, OpenDisplay, "XOpenDisplay");
        get(x11, CloseDisplay, "XCloseDisplay");
        get(x11, RootOf, "XDefaultRootWindow");
        get(x11, InternAtom, "XInternAtom");
        get(x11, GetWindowProperty, "XGetWindowProperty");
        get(x11, Free, "XFree");
        get(x11, GetWindowAttributes, "XGetWindowAttributes");
        get(x11, RaiseWindow, "XRaiseWindow");
        get(x11, SendEvent, "XSendEvent");
        get(x11, Flush, "XFlush");
        get(x11, KeysymToKeycode, "XKeysymToKeycode");
        get(x11, KeycodeToKeysym, "XkbKeycodeToKeysym");
        get(xtst, FakeKeyEvent, "XTestFakeKeyEvent");
        return ok;
    }
};

// Owns both the function table and the display connection. Xlib buffers requests, so the methods
// that raise windows or send keys end with Flush; otherwise the request could wait until some
// later call.
class X11ComputerControl : public ComputerControl {
public:
    X11ComputerControl(std::unique_ptr<XLib> lib, Display* display) : x(std::move(lib)), d(display) {}
    // The body runs before the members are destroyed, so the table is still there to close the
    // display with.
    ~X11ComputerControl() override { x->CloseDisplay(d); }

    QList<Process> ProcessList() override
    {
        QList<Process> list;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            // /proc also holds directories that are no process; only names that parse whole as a
            // number are process IDs.
            bool number = false;
            const int64_t pid = entry.toLongLong(&number);
            if (!number)
                continue;
            // A process can end between the listing and this open; it is then left out. The file's
            // text ends in a newline, which trimmed() removes.
            QFile comm(QStringLiteral("/proc/") + entry + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                list.append({pid, QString::fromUtf8(comm.readAll()).trimmed()});
        }
        // The directory came sorted as text, which puts "10" before "9"; callers get numeric
        // order.
        std::sort(list.begin(), list.end(), [](const Process& a, const Process& b) { return a.ProcessID < b.ProcessID; });
        return list;
    }

    QList<Window> WindowList() override
    {
        QList<Window> list;
        const ::Window root = x->RootOf(d);
        // The window manager keeps this property on the root window. Without it the result is an
        // empty list, not an error.
        const QList<unsigned long> clients = property(root, "_NET_CLIENT_LIST", XA_WINDOW);
        for (unsigned long w : clients) {
            const QList<unsigned long> pid = property(w, "_NET_WM_PID", XA_CARDINAL);
            XWindowAttributes attributes{};
            // IsViewable requires every ancestor to be mapped too, so a mapped window inside an
            // unmapped parent counts as not visible.
            const bool visible = x->GetWindowAttributes(d, w, &attributes) && attributes.map_state == IsViewable;
            list.append({uint64_t(w), pid.isEmpty() ? 0 : int64_t(pid.first()), visible});
        }
        return list;
    }

    // Activation is a request to the window manager, sent as a message to the root window. The
    // raise that follows is a separate request and changes only the stacking, not the focus.
    void BringWindowToTop(uint64_t handle) override
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = ::Window(handle);
        event.xclient.message_type = x->InternAtom(d, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // from a pager: window managers honour it
        // The two substructure masks deliver the message to whoever manages the root's children,
        // which is the window manager.
        x->SendEvent(d, x->RootOf(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        x->RaiseWindow(d, ::Window(handle));
        x->Flush(d);
    }

    // Goes from character to keysym to key code, then checks which shift level gives that keysym
    // back. Use key only on true: the last return false comes after it has been overwritten.
    bool VirtualKeyForCharacter(char32_t character, VirtualKey& key) override
    {
        KeySym sym = 0;
        switch (character) {
        case 8: sym = XK_BackSpace; break;
        case 9: sym = XK_Tab; break;
        case 13: sym = XK_Return; break;
        case 27: sym = XK_Escape; break;
        default:
            // Latin-1 keysyms equal their code points (0xE9 stays 0xE9); above that, the code
            // point is added to 0x01000000, so U+2192 becomes 0x01002192. Other control characters
            // leave sym 0 and are refused.
            if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF))
                sym = KeySym(character);
            else if (character > 0xFF && character <= 0x10FFFF)
                sym = KeySym(0x01000000 + character);
        }
        if (!sym)
            return false;
        const KeyCode code = x->KeysymToKeycode(d, sym);
        if (!code)
            return false;
        key = VirtualKey{};
        key.Code = code;
        // KeysymToKeycode may find a key that has the symbol only in another group or level. Just
        // group 0 is accepted, plain or with Shift: for 'A' on a US layout level 0 gives 'a',
        // level 1 gives 'A', so Shift is set. Anything else is refused, so Control and Alt stay
        // false.
        if (x->KeycodeToKeysym(d, code, 0, 0) == sym)
            return true;
        if (x->KeycodeToKeysym(d, code, 0, 1) == sym) {
            key.Shift = true;
            return true;
        }
        return false;
    }

    // X11 key codes are the keyboard's scan codes offset by 8.
    int ScanCode(int virtualKey) override { return virtualKey > 8 ? virtualKey - 8 : 0; }
    // A modifier stays down until the same call is made with false, so each press needs its
    // release.
    void PressShiftKey(bool down) override { modifier(XK_Shift_L, down); }
    void PressControlKey(bool down) override { modifier(XK_Control_L, down); }
    void PressOptionKey(bool down) override { modifier(XK_Alt_L, down); }

    // The first argument is an X key code, as VirtualKeyForCharacter returns in Code. It already
    // names the physical key, so the scan code is ignored.
    void PressKey(int virtualKey, int) override
    {
        x->FakeKeyEvent(d, unsigned(virtualKey), True, 0);
        x->FakeKeyEvent(d, unsigned(virtualKey), False, 0);
        x->Flush(d);
    }

private:
    void modifier(KeySym sym, bool down)
    {
        // A layout with no key for the modifier gives code 0, and nothing is sent.
        if (const KeyCode code = x->KeysymToKeycode(d, sym)) {
            x->FakeKeyEvent(d, code, down ? True : False, 0);
            x->Flush(d);
        }
    }

    // Reads a list of 32-bit items, at most 4096 of them. A property that is missing or of another
    // type gives an empty list.
    QList<unsigned long> property(::Window w, const char* name, Atom type)
    {
        QList<unsigned long> values;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long rest = 0;
        unsigned char* data = nullptr;
        if (x->GetWindowProperty(d, w, x->InternAtom(d, name, False), 0, 4096, False, type, &actual, &format, &count, &rest,
                                 &data)
                == Success
            && data) {
            if (format == 32) {
                // Xlib returns format 32 data as C longs, whatever their size: on 64-bit Linux two
                // items fill 16 bytes, so reading them as 32-bit integers would split each one.
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                for (unsigned long i = 0; i < count; ++i)
                    values.append(items[i]);
            }
            // Xlib allocated the buffer, so it goes back through XFree, whatever format it had.
            x->Free(data);
        }
        return values;
    }

    std::unique_ptr<XLib> x;
    Display* d;
};

} // namespace

// Null when any step fails. DISPLAY is tested first, so the libraries are not loaded where there
// is no display to open.
std::unique_ptr<ComputerControl> MakeX11ComputerControl()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    auto lib = std::make_unique<XLib>();
    if (!lib->Load())
        return nullptr;
    // A null name makes Xlib take the display from DISPLAY.
    Display* display = lib->OpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<X11ComputerControl>(std::move(lib), display);
}

#else

std::unique_ptr<ComputerControl> MakeX11ComputerControl() { return nullptr; }

#endif
