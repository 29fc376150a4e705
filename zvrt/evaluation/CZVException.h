// The run time's own exceptions: thrown and kept by pointer, each owning its texts. The call layer
// keeps the one that reached it as the thread's pending exception.
#pragma once

#include <string>

class CZVException {
public:
    virtual ~CZVException() = default;
    // The box the exception shows of itself.
    virtual void Report() = 0;
    // The text the user sees; it lives in the exception until the next request or its deletion.
    virtual const char* GetDescription() = 0;

protected:
    const char* SetDescription(std::string text);

private:
    std::string description_;
};

class CDescriptionException : public CZVException {
public:
    explicit CDescriptionException(const char* text);
    // The text is the two joined without separator; the appended text may be null.
    CDescriptionException(const char* text, const char* appended);
    void Report() override;
    const char* GetDescription() override;

protected:
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A fault the run time finds in the program's behaviour itself (an action that ended abnormally).
class CNativeCallException : public CDescriptionException {
public:
    explicit CNativeCallException(const char* text) : CDescriptionException(text) {}
};

class CClassException : public CDescriptionException {
public:
    CClassException(const char* text, const char* className);
    const char* GetDescription() override;
    // The evaluator names the class of a failed feature on its way out.
    void SetClassName(const char* className);
    bool HasClassName() const { return !className_.empty(); }

protected:
    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
};

class CFeatureException : public CClassException {
public:
    CFeatureException(const char* text, const char* className, const char* featureName);
    // The class name is left empty for the caller to add.
    CFeatureException(const char* text, const char* featureName);
    const char* GetDescription() override;
    const std::string& FeatureName() const { return featureName_; }

private:
    std::string featureName_;
};

// A routine of the program that failed, or a void target met on the way to it.
class CRoutineCallException : public CZVException {
public:
    CRoutineCallException(const char* classPart, const char* featurePart);
    void Report() override;
    const char* GetDescription() override;

private:
    std::string classPart_;
    std::string featurePart_;
};
