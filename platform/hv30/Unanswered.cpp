// Entry points that the builder resolves but never calls. They answer nothing; a call is logged as
// misuse, so a caller that starts to rely on one is seen at once.
#include "CallLog.h"

namespace {
// Value-initialises the result, which gives 0 for an int and null for a pointer. A caller of the
// text entry points therefore gets a null pointer, not an empty string.
template <class Result> Result Nothing() {
    return Result{};
}
} // namespace

#define HV30_UNANSWERED(Result, name, params, ...)                                                           \
    extern "C" __declspec(dllexport) Result name params {                                                    \
        hv30::LogCall(#name, hv30::LogArguments(__VA_ARGS__));                                               \
        hv30::LogMisuse(#name, "not answered by the stand-in");                                              \
        return Nothing<Result>();                                                                            \
    }

// Without parameters the empty overload of LogArguments is chosen and the log shows "()". A new
// entry's parameter types each need a matching LogArgument overload.
HV30_UNANSWERED(const char*, pass_string_to_external, ())
HV30_UNANSWERED(int, hvcall_get_clusters_with_class, (int id), id)
HV30_UNANSWERED(int, hvcall_get_cluster_for_class, (int id), id)
HV30_UNANSWERED(int, hvcall_get_project_classes, ())
HV30_UNANSWERED(int, hvcall_get_root_class, ())
HV30_UNANSWERED(int, hvcall_all_features, (int id), id)
HV30_UNANSWERED(int, hvcall_inherited_features, (int id), id)
HV30_UNANSWERED(const char*, hvcall_class_file, (int id), id)
HV30_UNANSWERED(int, hvcall_is_conforms_to, (int id, int other), id, other)
HV30_UNANSWERED(int, hvcall_get_feature_id, (int id, int other), id, other)
HV30_UNANSWERED(const char*, hvcall_feature_signature, (int id, int feature), id, feature)
HV30_UNANSWERED(int, hvcall_get_feature_base_class, (int id, int feature), id, feature)
HV30_UNANSWERED(int, hvcall_rebuild_project, ())
HV30_UNANSWERED(int, hvcall_get_compilation_status, ())
HV30_UNANSWERED(int, hvcall_get_messages, ())
HV30_UNANSWERED(int, hvcall_get_message_sender, (int message), message)
HV30_UNANSWERED(int, hvcall_get_message_status, (int message), message)
HV30_UNANSWERED(const char*, hvcall_get_message_class, (int message), message)
HV30_UNANSWERED(const char*, hvcall_get_message_source_file, (int message), message)
HV30_UNANSWERED(int, hvcall_get_message_code, (int message), message)
HV30_UNANSWERED(int, hvcall_get_message_line, (int message), message)
HV30_UNANSWERED(int, hvcall_get_message_pos, (int message), message)
HV30_UNANSWERED(const char*, hvcall_get_message_text, (int message), message)
HV30_UNANSWERED(int*, pass_array_pointer_to_external, ())
HV30_UNANSWERED(char**, pass_string_array_pointer_to_external, ())
HV30_UNANSWERED(int, compat_i2s, ())
HV30_UNANSWERED(int, compat_r2s, ())
HV30_UNANSWERED(int, compat_b2s, ())
HV30_UNANSWERED(int, compat_c2s, ())
HV30_UNANSWERED(int, compat_d2ss, ())
HV30_UNANSWERED(int, compat_catch_signal, ())
HV30_UNANSWERED(int, compat_raise_on_signal, ())
