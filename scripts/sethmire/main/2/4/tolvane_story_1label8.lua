local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(背中くらいなら……。ゆうべは髪も乾かし\nてもらったし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。今日だけ特別に、流してあげ\nます。');","KWA();","EEN('label9');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
