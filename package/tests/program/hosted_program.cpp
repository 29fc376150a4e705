// A test of one's own over the installed test host (Zorvel::testhost): an Eiffel host whose class
// OWN has the attribute subscribed shows form 1 of OWN from the file it is given; once shown, the
// form's check box is ticked and the form accepted. It prints the object's fields and the faults
// the host recorded (slots the run time had no business calling, bad handles).
//   hosted_program FILE     prints "accepted: 1", "subscribed: 1" and "faults: 0"
#include "shown_form.h"

#include <testhost/FakeHost.h>
#include <zvrt/zvrt30.h>

#include <windows.h>

#include <cstdio>

namespace {

jobject own = nullptr;

void CALLBACK Fill(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!TickShownCheckBox())
        return;
    KillTimer(nullptr, timer);
    zvrt_close_form(own, 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: hosted_program FILE\n", stderr);
        return 2;
    }
    zvhost::FakeHost host(zvhost::HostKind::Eiffel);
    host.DefineClass("OWN").AddField("subscribed", "I").AddField("data_was_accepted", "Z");
    own = host.NewObject("OWN");
    set_ni_table(host.Env());
    zvrt_add_res_file(argv[1]);
    SetTimer(nullptr, 0, 100, Fill);
    char className[] = "OWN";
    unsigned char accepted = zvrt_display_form(own, className, 1);
    for (const std::string& fault : host.Faults())
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::printf("accepted: %d\nsubscribed: %d\nfaults: %d\n", accepted,
                static_cast<int>(host.FieldValue(own, "subscribed").j),
                static_cast<int>(host.Faults().size()));
    std::fflush(stdout);
    return accepted == 1 && host.Faults().empty() ? 0 : 1;
}
