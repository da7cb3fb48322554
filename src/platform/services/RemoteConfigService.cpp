/*
 * Gives each fetch status its fixed English name; a value outside the enumerators is named
 * "Pending".
 */
#include "platform/services/RemoteConfigService.h"

namespace platform {

std::string_view FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

}  // namespace platform
