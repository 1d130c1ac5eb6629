#pragma once

#include "records/record_bases.h"

namespace Trovi::API {

// An order that moves tokens or proves who the member is: `data = Escaped::Of(the enciphered JSON)`.
struct EncryptedOrderRequest : RequestBase {
  Escaped data;
};
BOOST_DESCRIBE_STRUCT(EncryptedOrderRequest, (RequestBase), (data))

// One record for the sealed orders, whose forms are the same, so that they cannot drift apart; the commands' own names
// are aliases of it.
using WalletWithDrawRequest = EncryptedOrderRequest;
using VerifyOtpNumberRequest = EncryptedOrderRequest;
using ExchangeTokenToLPRequest = EncryptedOrderRequest;
using RegistStakingRequest = EncryptedOrderRequest;
using RevocationMemberStakingRequest = EncryptedOrderRequest;

}  // namespace Trovi::API
