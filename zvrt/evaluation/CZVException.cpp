// Descriptions and boxes of the run time's exceptions.
#include "CZVException.h"

#include "ErrorBoxes.h"
#include "NativeInterface.h"
#include "WindowHelpers.h"
#include "XcpViewer.h"

#include <windows.h>

namespace {

constexpr UINT kErrorBoxStyle = MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR;

// A required text that is missing is the caller's fault: the assertion box says so, and the
// exception goes on with an empty text.
const char* Required(const char* text) {
    ZVRT_ASSERT(text != nullptr);
    return text ? text : "";
}

} // namespace

const char* CZVException::SetDescription(std::string text) {
    description_ = std::move(text);
    return description_.c_str();
}

CDescriptionException::CDescriptionException(const char* text) : text_(Required(text)) {}

CDescriptionException::CDescriptionException(const char* text, const char* appended) : text_(Required(text)) {
    if (appended)
        text_ += appended;
}

void CDescriptionException::Report() {
    zvrt_message_box(nullptr, GetDescription(), "Unhandled exception", kErrorBoxStyle);
}

const char* CDescriptionException::GetDescription() {
    return SetDescription(text_);
}

CClassException::CClassException(const char* text, const char* className)
    : CDescriptionException(text), className_(Required(className)) {}

void CClassException::SetClassName(const char* className) {
    className_ = Required(className);
}

const char* CClassException::GetDescription() {
    return SetDescription(Text() + "\n" + className_);
}

CFeatureException::CFeatureException(const char* text, const char* className, const char* featureName)
    : CClassException(text, className), featureName_(Required(featureName)) {}

CFeatureException::CFeatureException(const char* text, const char* featureName)
    : CClassException(text, ""), featureName_(Required(featureName)) {}

const char* CFeatureException::GetDescription() {
    return SetDescription(Text() + "\n" + ClassName() + "." + featureName_);
}

CRoutineCallException::CRoutineCallException(const char* classPart, const char* featurePart)
    : classPart_(Required(classPart)), featurePart_(Required(featurePart)) {}

const char* CRoutineCallException::GetDescription() {
    return SetDescription(classPart_ + "." + featurePart_);
}

// An Eiffel program writes an exception file of its own; Yes lets the user read it.
void CRoutineCallException::Report() {
    if (!zvrt_is_eiffel_host()) {
        zvrt_message_box(nullptr, GetDescription(), "Unhandled exception", kErrorBoxStyle);
        return;
    }
    if (zvrt_message_box(nullptr, GetDescription(), "Unhandled exception", kErrorBoxStyle | MB_YESNO) ==
        IDYES)
        zvrt_show_xcp_viewer();
}
