/*
 * Holds the texts of server commands as constants, so that senders and handlers share one
 * spelling. Where a text ends in brackets, the bracketed part belongs to it and must be kept, as
 * must the mix of upper and lower case. The constants are plain character pointers: == between two
 * of them compares addresses, so compare them as QString or std::string_view.
 */
#pragma once

/// The server commands that this app shares with the pad. They go on the wire byte for byte.
namespace tendrel::CmdStr {

inline constexpr auto CHK_PASSWD = "ABLOGIN.ChkPasswd";
inline constexpr auto GET_BOSS_PARAM = "BOSSCX.GetBossParam";
inline constexpr auto DOWN_HOST_FILE = "SNFILE.DownHostFile(@000)";
inline constexpr auto GET_HOST_DATE_TIME = "SNFILE.GetHostDateTime(@000)";
inline constexpr auto CS_DOWNLOAD_HOST_FILE = "SNFILE.csDownloadHostFile(@000)";
inline constexpr auto CALC_CNT_WRE = "USERCX.CalcCntWRE(gdgz)";
inline constexpr auto GET_T_LIMIT_SET = "USERCX.GetTLimitSet(gdgz)";
inline constexpr auto GET_TIME_LIMIT = "USERCX.GetTimeLimit(gdgz)";
inline constexpr auto QRY_CHAT_STAT = "USERCX.QryChatStat(gdgz)";
inline constexpr auto QRY_MEM_COUNT = "USERCX.QryMemCount(gdgz)";
inline constexpr auto QUERY_DEALTR = "USERCX.QueryDealtr(gdgz)";
inline constexpr auto SEARCH_STUDENT = "USERCX.SearchStudent(gdgz)";
inline constexpr auto IN_UP_GAME_WALLET = "USERGYW.InUpGameWallet(gdgz)";
inline constexpr auto SEL_GAME_WALLET = "USERGYW.SelGameWallet(gdgz)";
inline constexpr auto GET_YYOralByIdV2 = "USERRW.GetYYOralByIdV2(gdgz)";
inline constexpr auto QUI_USER_LEVEL = "USERRW.QuiUserLevel(gdgz)";
// Same text as QUI_USER_LEVEL, so a table keyed by the text has room for just one of the two
// names.
inline constexpr auto USERLEVEL = "USERRW.QuiUserLevel(gdgz)";
inline constexpr auto DOWN_PER_DATA_FILE_FROM_HOST = "USERWJ.DownPerDataFileFromHost(gdgz)";
inline constexpr auto DOWN_USER_FILE = "USERWJ.DownUserFile(gdgz)";
inline constexpr auto LIST_ALL_BIN_FILE_FOR_PAD = "USERWJ.ListAllBinFileForPad(gdgz)";
// Begins with the whole function name of the entry above, so a match on the start of the text,
// without the bracket, would confuse the two.
inline constexpr auto LIST_ALL_BIN_FILE_FOR_PADAUTO = "USERWJ.ListAllBinFileForPadauto(gdgz)";
inline constexpr auto LIST_NEWER_BIN_FILE = "USERWJ.ListNewerBinFile(gdgz)";
inline constexpr auto SIGN_DOWN_HOST_FILE = "USERWJ.SignDownHostFile(gdgz)";
inline constexpr auto Send_FAQ_Info = "USERYW.AddFAQQueInfo(gdgz)";
inline constexpr auto MARK_APPLY = "USERYW.ApplyYW(gdgz)";
// The same command as MARK_APPLY; the text alone cannot tell the two uses apart.
inline constexpr auto DEL_RESOURCE = "USERYW.ApplyYW(gdgz)";
inline constexpr auto CHG_LOG_STAT = "USERYW.ChgLogStat(gdgz)";
inline constexpr auto SEND_FAQ_TRANSLATION = "USERYW.InSpecialFAQ(gdgz)";
inline constexpr auto SELECT_STUDENT = "USERYW.SelectStudent(gdgz)";
inline constexpr auto SELECT_WALLET = "USERYW.SelectWallet(gdgz)";
inline constexpr auto SET_CHAT_STAT = "USERYW.SetChatStat(gdgz)";
inline constexpr auto SET_TIME_LIMIT = "USERYW.SetTimeLimit(gdgz)";

} // namespace tendrel::CmdStr
