local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いいと言うまで、開けてはだめだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……はい、閉じました。');","KWA();","NAM('オルラヴィン');","MES('いい子だね。$FIRSTNAME、手を出して。');","KWA();","EEN('label11');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
