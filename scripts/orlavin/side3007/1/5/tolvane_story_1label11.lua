local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君のおばあさまは、本当に素敵な人だったん\nだね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、今日はよもぎがないけど、いつか\n一緒に摘みに行こう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。よもぎ摘みの場所、ご案内しますね。');","KWA();","NAM('オルラヴィン');","MES('約束だよ。');","KWA();","EEN('label12');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
