local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f8_lg_l.png","chara/qk_05ea_lg_r.png","chara/qk_05_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('恥じることはないさ。君は、仲間のために命\nを捨てようとしたんだから。');","KWA();","NAM('榊');","MES('では、いったい誰がこの文を書いたのか。');","KWA();","NAM('オルラヴィン');","MES('それを確かめるのが、これからの僕らの仕事\nだね。');","KWA();","EEN('label14');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
