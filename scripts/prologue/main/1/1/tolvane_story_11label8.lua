local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね、名乗るのが遅れたよ。僕はオルラ\nヴィン。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……$LASTNAME $FIRSTNAME、といいます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきから私、自己紹介ばかりしてる気が\nする……)');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
