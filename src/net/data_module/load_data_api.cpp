/*
 * Turns a call's enum value into the record that describes it: its wire code, its loading text,
 * its description, its failure text and whether a failure is shown. One function derives what
 * needs no table and so works for any value. The other starts from that result and adds the texts
 * of the call's row in a constant table, or gives nothing when there is no such row. Each call
 * builds a fresh record and the table never changes, so the order of calls does not matter.
 */
#include "net/data_module/load_data_api.h"

#include <algorithm>

#include "net/command/api_type.h"

namespace Trovi {
namespace {

using enum LOAD_DATA_API;

// Written in a row instead of a bare `true`, which would not tell the reader what it switches on.
constexpr bool kNamed = true;

// The rows are filled by position. Both texts have the same type, so a swapped pair would still
// compile and show the description while loading.
struct Row {
  // The key of the look-up. A row's place in the table means nothing, so rows may be moved freely.
  LOAD_DATA_API call;
  const char* description;
  // Empty, not null, for a call without a loading text, such as LIKE, because it is copied into
  // the record as it stands.
  const char* loading;
  // The default lets a row leave the flag out: LOGIN stops after three values and is not named,
  // while COMMENT_SEND gives the fourth and is.
  bool named = false;  // its failure text ends with the description in brackets
};

// Nothing makes the compiler check this table against the enum: a call added there without a row
// here still builds, and FindCallInfo then gives nothing for it. A second row for the same call
// would never be reached, since the search stops at the first. Different calls may share their
// texts, as the two purchase calls do, because the wire code comes from the enum value and not
// from the row.
constexpr Row kRows[] = {
    {OPEN_VIEW_PAGE_LINK, "약관 링크", "약관 링크 로딩 중"},
    {VERSION_CHK, "앱 버전 확인", "앱 버전 확인 중"},
    {APP_CONFIG_DATA, "앱 설정", "앱 설정 로딩 중"},
    {REJECT_APP_LIST, "차단 앱 목록", "차단 앱 목록 로딩 중"},
    {REQUEST_WALLET_WITHDRAW_STATE, "출금 가능 여부 확인", "출금 가능 여부 확인 중"},
    {CHK_APPDATA_VERSION, "데이터 버전 확인", "데이터 버전 확인 중"},
    {PIBBO_ROLLING_MSG, "피보 메시지", ""},
    {SIGNUP, "회원 가입", "회원 가입 중"},
    {PASSWORD_AND_NICKNAME_CHANGE, "회원 정보 변경", "회원 정보 변경 중"},
    {LOGIN, "로그인", "로그인 중"},
    {LOGOUT, "로그아웃", "로그아웃 중"},
    {SIGN_UPDATE_RECOMMEND, "추천인 등록", "추천인 등록 중"},
    {SIGN_VALID_DATA, "중복 확인", "중복 확인 중"},
    {SIGN_VALID_CELLPHONE, "휴대폰 인증", "휴대폰 인증 중"},
    {FIND_PASSWORD_CERTIFICATION, "비밀번호 찾기 인증", "비밀번호 찾기 인증 중"},
    {PASSWORD_CHANGE, "비밀번호 변경", "비밀번호 변경 중"},
    {PHONE_NUMBER_CHANGE, "휴대폰 번호 변경", "휴대폰 번호 변경 중"},
    {REWARD_FROM_QUESTION_TUTORIAL, "튜토리얼 보상 지급", "튜토리얼 보상 지급 중"},
    {GET_EVENT_STATUS, "이벤트 상태", ""},
    {MAIN_DATA, "메인데이터 로드", "데이터 로딩 중"},
    {TOKEN_HISTORY_INFO, "토큰 내역", "토큰 내역 로딩 중"},
    {SAVE_WALLET_ADDRESS, "지갑 주소 저장", "지갑 주소 저장 중"},
    {REQUEST_TOKEN_PAYMENT, "토큰 지급 신청", "토큰 지급 신청 중"},
    {LEAFLET_HISTORY_INFO, "포인트 내역", "포인트 내역 로딩 중"},
    {MAP_RELATED_DATA, "지도 데이터", "지도 데이터를 불러오고 있습니다"},
    {MY_COUPON_LIST, "내 쿠폰 목록", "내 쿠폰 목록 로딩 중"},
    {MAIN_ROLLING_MSG, "메인 공지", ""},
    {PUSH_HISTORY, "알림 내역", "알림 내역 로딩 중"},
    {MAP_RANDOM_BTYPE_BANNER_DATA, "지도 배너", ""},
    {BATTERY_STATUS, "배터리 상태", ""},
    {LEAFLETMALL_INFO, "쿠폰몰 정보", "쿠폰몰 정보 로딩 중"},
    {GET_MY_AD_LIST, "광고 목록", "광고 목록 로딩 중"},
    {AD_JOIN, "광고 참여", "광고 참여 중"},
    {AD_SAVING, "광고 적립", "광고 적립 중"},
    {NEED_MAP_DATA, "주변 지도 데이터", "주변 지도 데이터 로딩 중"},
    {MY_VIDEO_LIST, "내 영상 목록", "내 영상 목록 로딩 중", kNamed},
    {VIDEO_MSG_LIST, "영상 메시지 목록", "영상 메시지 목록 로딩 중", kNamed},
    {EARN_LEAFLET, "전단지 적립", "전단지 적립 중"},
    {SAVE_ENTRY_EVENT, "이벤트 응모", "이벤트 응모 중"},
    {USE_ONE_LEAFLET, "전단지 사용", "전단지 사용 중"},
    {BUY_COUPON, "쿠폰 구매", "쿠폰 구매 중"},
    {USED_COUPON, "쿠폰 사용", "쿠폰 사용 중"},
    {PLAY_AR, "AR 게임 시작", "AR 게임 준비 중"},
    {COMPLETE_PLAY_AR, "AR 게임 결과 저장", "AR 게임 결과 저장 중"},
    {ENTRY_COUPON, "쿠폰 응모", "쿠폰 응모 중"},
    {QUIZ_LOAD, "퀴즈", "퀴즈 로딩 중"},
    {CONFIRM_QUIZ_ANSWER, "퀴즈 정답 확인", "퀴즈 정답 확인 중"},
    {LOAD_TOKEN_LIST, "토큰 목록", "토큰 목록 로딩 중"},
    {START_MINING_TOKEN, "토큰 찾기 시작", "토큰 찾기 준비 중"},
    {CONFIRM_ALL_MISSION_STATUS, "미션 상태", ""},
    {LOAD_VIDEO_LIST, "영상 목록", "영상 목록 로딩 중", kNamed},
    {LIST_FAVORITE_LEAFLET, "관심 전단지 목록", "관심 전단지 목록 로딩 중"},
    {GET_TOKEN_MINING, "토큰 잔여량", ""},
    {GET_ILLUSTRATED_BOOK_STATUS, "도감 상태", "도감 상태 로딩 중"},
    {LOAD_ILLUSTRATED_BOOK, "도감 목록", "도감 목록 로딩 중"},
    {REQUEST_IB_PIECE_PAY, "도감 조각 지급", "도감 조각 지급 중"},
    {REQUEST_COUPON_PAY, "도감 쿠폰 지급", "도감 쿠폰 지급 중"},
    {MAKE_WALLET, "지갑 생성", "지갑 생성 중"},
    {WALLET_WITHDRAW_DEPOSIT_HISTORY, "입출금 내역", "입출금 내역 로딩 중"},
    {REQUESET_WITHDRAW, "출금 신청", "출금 신청 중"},
    {WALLET_LIST_INFO, "지갑 목록", "지갑 목록 로딩 중"},
    {WALLET_DETAILINFO, "거래 상세", "거래 상세 로딩 중"},
    {REQUEST_WITHDRAW_FEES, "출금 수수료 확인", "출금 수수료 확인 중"},
    {VIDEO_UPLOAD_CDN, "영상 업로드...", ""},
    {UPLOAD_RECORD_VIDEO, "영상 등록", "영상 등록 중", kNamed},
    {HASH_TAG_SEARCH, "해시태그 검색", "해시태그 검색 중", kNamed},
    {FRIEND_SEARCH, "친구 검색", "친구 검색 중", kNamed},
    {VIDEO_SECRET_CHANGE, "영상 공개 설정", "영상 공개 설정 중", kNamed},
    {LIKE, "좋아요", "", kNamed},
    {UN_LIKE, "좋아요 취소", "", kNamed},
    {FOLLOW, "팔로우", "", kNamed},
    {UN_FOLLOW, "팔로우 취소", "", kNamed},
    {OTHER_FOLLOW_LIST, "회원 팔로워 목록", "회원 팔로워 목록 로딩 중", kNamed},
    {OTHER_FOLLOWING_LIST, "회원 팔로잉 목록", "회원 팔로잉 목록 로딩 중", kNamed},
    {MY_LIKE_VIDEO_LIST, "내가 좋아한 영상 목록", "", kNamed},
    {SPREAD_FOLLOW_VIDEO_LIST, "팔로잉 영상 목록", "", kNamed},
    {COMMENT_SEND, "댓글 입력", "댓글 입력 중", kNamed},
    {COMMENT_LIST, "댓글 목록", "댓글 목록 로딩 중", kNamed},
    {USER_PROFILE, "회원 프로필", "회원 프로필 로딩 중", kNamed},
    {CALL_DAILY_RANDOMBOX, "랜덤박스 목록", "랜덤박스 목록 로딩 중"},
    {OPEN_DAILY_RANDOMBOX, "랜덤박스 열기", "랜덤박스 여는 중"},
    {REQUEST_OTP_SECRETKEY, "OTP 키 발급", "OTP 키 발급 중"},
    {VALIDATE_OTP_SECRETKEY, "OTP 확인", "OTP 확인 중"},
    {SPREAD_RECOMMEND_VIDEO_LIST, "추천 영상 목록", "", kNamed},
    {POPULAR_TAGS_LIST, "인기 태그 목록", "인기 태그 목록 로딩 중", kNamed},
    {POPULAR_TAGS_VIDOE_LIST, "인기 태그 영상 목록", "인기 태그 영상 목록 로딩 중", kNamed},
    {VIDEO_VIEW_COUNT_ADD, "조회수 증가", "", kNamed},
    {VIDEO_SHARE, "영상 공유", "", kNamed},
    {MY_FOLLOW_LIST, "내 팔로워 목록", "내 팔로워 목록 로딩 중", kNamed},
    {MY_FOLLOWING_LIST, "내 팔로잉 목록", "내 팔로잉 목록 로딩 중", kNamed},
    {OTHER_USER_VIDEO_LIST, "회원 영상 목록", "", kNamed},
    {OTHER_USER_LIKE_VIDEO_LIST, "회원이 좋아한 영상 목록", "", kNamed},
    {HASH_TAG_DETAIL_VIDEO_LIST, "해시태그 영상 목록", "해시태그 영상 목록 로딩 중", kNamed},
    {VIDEO_SND_LIST, "영상 사운드 목록", "영상에 사용할 사운드 목록 로딩 중입니다", kNamed},
    {VIDEO_ONLY_UPLOAD, "영상 파일 업로드", "영상 파일 업로드 중", kNamed},
    {PROFILE_CHANGE, "프로필 변경", "프로필 변경 중", kNamed},
    {VIDEO_DELETE, "영상 삭제", "영상 삭제 중", kNamed},
    {EVENT_BANNER, "이벤트 배너", "", kNamed},
    {VIDEO_UPLOAD_REWARD, "업로드 보상 지급", "업로드 보상 지급 중", kNamed},
    {VIDEO_UPLOAD_NO_REWARD_CONFIRM, "업로드 결과 확인", "업로드 결과 확인 중", kNamed},
    {VIDEO_COMMNET_SECRET_CHANGE, "댓글 허용 설정", "댓글 허용 설정 중", kNamed},
    {RECEIVE_AD_REWARDED_LP, "AD 적립 처리", "AD 적립 처리 중", kNamed},
    {QRB_TO_LP_EXCHANGE, "LP 교환", "LP 교환 중"},
    {QRB_TO_LP_EXCHANGE_INFO, "LP 교환 정보", "LP 교환 정보 로딩 중"},
    {PAYMENT_PRODUCTS, "상품 목록", "상품 목록 로딩 중"},
    {PURCHASE_PAYMENT_PRODUCT_GOOGLE, "결제 확인", "결제 확인 중"},
    {PURCHASE_PAYMENT_PRODUCT_APPLE, "결제 확인", "결제 확인 중"},
    {INVITE_FRIEND_DATA, "친구 초대 현황", "친구 초대 현황 로딩 중", kNamed},
    {INVITE_FRIEND_BY_PHONENUMBER, "친구 초대", "친구 초대 중", kNamed},
    {POPULARITY_TAG_VIDEO_LIST, "인기 태그별 영상", "인기 태그별 영상 로딩 중", kNamed},
    {INVITE_FRIEND_REWARD_POINT, "초대 보상 지급", "초대 보상 지급 중", kNamed},
    {UPDATE_MONSTER_LOCATION, "몬스터 위치 갱신", ""},
    {CONTINUE_EVENT_LIST, "진행 중인 이벤트 목록", "진행 중인 이벤트 목록 로딩 중"},
    {PRINT_APP_LOG, "앱내 로그 저장", "로그 데이터 저장 중"},
    {SAVE_USER_LOCATION, "회원 위치 로그 저장", ""},
};

}  // namespace

// The code is computed from the enumerator's number, so renumbering the enum, or inserting a value
// in the middle of it, changes what is sent for the calls after it. The fields not set here keep
// the defaults of their type. With no row consulted, the failure text is the general one without a
// description.
DATA_API_INFO PlainCallInfo(LOAD_DATA_API call) {
  return {.s_apiCode = WireCode(static_cast<int>(call)),
          .s_failLoadErrMsg = "네트워크 상태가 원할하지 못합니다. 잠시 후 다시 시도해 주세요."};
}

// Gives nothing, rather than the plain record, for a call without a row, so the caller can tell
// the two cases apart and choose its own fallback.
std::optional<DATA_API_INFO> FindCallInfo(LOAD_DATA_API call) {
  const Row* row = std::ranges::find(kRows, call, &Row::call);
  // The search returns the array's end when no row matches, and that must not be read, so this
  // test comes before any use of the row.
  if (row == std::end(kRows)) return std::nullopt;
  DATA_API_INFO info = PlainCallInfo(call);
  info.s_loadingMsg = row->loading;
  info.s_dataTypeDesc = row->description;
  // Counting a view is the one call in the table whose failure is marked as not to be shown; the
  // flag is set for every other row.
  info.b_showErrMsg = call != VIDEO_VIEW_COUNT_ADD;
  // Added to the general text from PlainCallInfo, and only after the description has been copied,
  // since it reads it from the record. For LIKE the message ends in "(좋아요)", with no space before
  // the bracket; for LOGIN it stays as it was.
  if (row->named) info.s_failLoadErrMsg += "(" + info.s_dataTypeDesc + ")";
  return info;
}

}  // namespace Trovi
