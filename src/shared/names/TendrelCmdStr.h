#pragma once

/// The server commands of the parents' app. They go on the wire byte for byte.
namespace tendrel::TendrelCmdStr {

inline constexpr auto GET_BOSS_PARAM = "BOSSCX.GetBossParam";
inline constexpr auto GET_CUST_DATA = "BOSSCX.GetCustData";
inline constexpr auto QRY_BOSS_FEE_LIST = "BOSSCX.QryBossFeeList";
inline constexpr auto QUERY_SYS_PARAM = "SNUSYS.Query_uSysParam(gdgz)";
inline constexpr auto UPDATE_SYS_PARAM = "SNUSYS.Update_uSysParam(gdgz)";
inline constexpr auto CALC_CNT_WRE = "USERCX.CalcCntWRE(gdgz)";
inline constexpr auto PAR_SELECT_FAQ_INFO = "USERCX.ParSelectFAQInfo(gdgz)";
inline constexpr auto QRY_BREAK_DAY = "USERCX.QryBreakDay(gdgz)";
inline constexpr auto QRY_MEM_COUNT = "USERCX.QryMemCount(gdgz)";
inline constexpr auto QRY_USER_BY_TEL = "USERCX.QryUserByTel(gdgz)";
inline constexpr auto QRY_USER_TASK2 = "USERCX.QryUserTask2(gdgz)";
inline constexpr auto QRY_USER_TASK_TODAY = "USERCX.QryUserTaskToday(gdgz)";
inline constexpr auto QRY_USER_TJ_DATA = "USERCX.QryUserTjData(gdgz)";
inline constexpr auto QRY_VYR_NOTICE = "USERCX.QryVyrNotice(gdgz)";
inline constexpr auto QRY_VYR_NOTICE_CNT = "USERCX.QryVyrNoticeCnt(gdgz)";
inline constexpr auto QRY_ELNARGS_INFO = "USERCX.QryelnargsInfo(gdgz)";
inline constexpr auto QUERY_DEAL = "USERCX.QueryDeal(gdgz)";
inline constexpr auto QUERY_DEALTR = "USERCX.QueryDealtr(gdgz)";
inline constexpr auto QUERY_OPPROC = "USERCX.QueryOpproc(gdgz)";
inline constexpr auto QUERY_TJ_YCD = "USERCX.QueryTjYCD(gdgz)";
inline constexpr auto QUERY_TJ_YYE = "USERCX.QueryTjYYE(gdgz)";
inline constexpr auto QUERY_TJ_YYR = "USERCX.QueryTjYYR(gdgz)";
inline constexpr auto SELECT_FAQ_KEY_INFO = "USERCX.SelectFAQKeyInfo(gdgz)";
inline constexpr auto QRY_LATEST_PNEWS_TIME = "USERGCX.QryLatestPnewsTime(gdgz)";
inline constexpr auto QRY_PNEWS = "USERGCX.QryPnews(gdgz)";
inline constexpr auto GET_TODAY_TASK_NUM_F = "USERRW.GetTodayTaskNum_F(gdgz)";
inline constexpr auto GET_TODAY_TASK_STATE = "USERRW.GetTodayTaskState(gdgz)";
inline constexpr auto QUI_USER_LEVEL = "USERRW.QuiUserLevel(gdgz)";
inline constexpr auto USEROPNUM = "USERRW.QuiUserOpNum2(gdgz)";
inline constexpr auto QUI_USER_AMR_FILE = "USERWJ.QuiUserAmrFile(gdgz)";
inline constexpr auto SET_MONEY = "USERYW.ApplyYW(gdgz)";
inline constexpr auto DEL_NOTICE = "USERYW.DelNotice(gdgz)";
inline constexpr auto SEND_FAQ = "USERYW.InSpecialFAQ(gdgz)";
/// With which the server joins a question and its answer into one field of a question page.
inline constexpr auto FAQ_ANSWER_MARK = "@&#";
inline constexpr auto INT_UP_ELNARGS_INFO = "USERYW.IntUpelnargsInfo(gdgz)";
inline constexpr auto SET_NOTICE_READED = "USERYW.SetNoticeReaded(gdgz)";
inline constexpr auto SET_PWD_FORCE = "USERYW.SetPwdForce(gdgz)";
inline constexpr auto STD_ASK_BREAK = "USERYW.StdAsk4Break(gdgz)";
inline constexpr auto STD_BACK4_BREAK = "USERYW.StdBack4Break(gdgz)";
inline constexpr auto USR_ASK4_BREAK = "USERYW.UsrAsk4Break(gdgz)";

} // namespace tendrel::TendrelCmdStr
