#pragma once

#include "commands/args.h"

namespace kelvara::commands {

// The records that commands take, with their fields in declared order.
extern const RecordSpec kSyncRequestInput;
extern const RecordSpec kGoogleOAuthCommandInput;
extern const RecordSpec kAiAttachmentInput;
extern const RecordSpec kStreamMessageInput;
extern const RecordSpec kAiHttpInput;
extern const RecordSpec kWalletStatement;
extern const RecordSpec kScanDestinationInput;

}  // namespace kelvara::commands
