/*
 * Declares as data the shape of each record that commands take; read_record() walks these tables
 * to check and copy the input. The order of the fields is part of the contract, because a record
 * may also come as an array matched by position. The third value of a field makes it optional, and
 * the fourth points to the spec of its nested records.
 */
#include "commands/command_records.h"

namespace kelvara::commands {

using K = FieldKind;

// In the array form index 0 is endpoint and index 6 is headers. Five elements are refused,
// although the last four fields are optional.
const RecordSpec kSyncRequestInput{"SyncRequestInput",
                                   {{"endpoint", K::Text},
                                    {"apiBaseUrl", K::Text},
                                    {"method", K::Text},
                                    {"body", K::Text, true},
                                    {"accessToken", K::Text, true},
                                    {"queryParams", K::TextPairs, true},
                                    {"headers", K::TextPairs, true}}};

const RecordSpec kGoogleOAuthCommandInput{"GoogleOAuthCommandInput",
                                          {{"clientId", K::Text}, {"clientSecret", K::Text, true}}};

const RecordSpec kAiAttachmentInput{"AiAttachmentInput",
                                    {{"name", K::Text}, {"mimeType", K::Text}, {"dataBase64", K::Text}}};

// The attachments refer to their spec by address, so that spec must live as long as this one.
const RecordSpec kStreamMessageInput{"StreamMessageInput",
                                     {{"accessToken", K::Text},
                                      {"message", K::Text},
                                      {"history", K::Text, true},
                                      {"context", K::Text, true},
                                      {"contextType", K::Text, true},
                                      {"outputFormat", K::Text, true},
                                      {"locale", K::Text, true},
                                      {"attachments", K::Records, true, &kAiAttachmentInput}}};

const RecordSpec kAiHttpInput{
    "AiHttpInput", {{"method", K::Text}, {"endpoint", K::Text}, {"accessToken", K::Text}, {"body", K::Text, true}}};

// Only the array itself is checked for values; its elements may be of any JSON type.
const RecordSpec kWalletStatement{"WalletStatement", {{"query", K::Text}, {"values", K::List}}};

const RecordSpec kScanDestinationInput{"ScanDestinationInput", {{"backupId", K::Text}, {"path", K::Text}}};

}  // namespace kelvara::commands
