/*
 * Throws the exception being handled once more and picks the text by its type, leaving unknown
 * kinds to SaveFailureReason; with no exception in hand, the bare throw would end the program.
 */
#include "FailureCause.h"

#include "CZVException.h"
#include "Exceptions.h"
#include "SaveFailure.h"

std::string FailureCause() {
    try {
        throw;
    } catch (const ClassNotFoundException& failure) {
        return "A class was not found. " + DescribeLoadFailure(failure);
    } catch (const Exceptions& failure) {
        return std::string(failure.GetName()) + ": " + failure.GetMessage().c_str();
    } catch (CZVException* failure) {
        return failure ? failure->GetMessage() : "";
    } catch (int) {
        return "A list of the class repository was asked for an element it does not have.";
    } catch (...) {
        // The store's exceptions and the system's error codes.
        return SaveFailureReason();
    }
}
