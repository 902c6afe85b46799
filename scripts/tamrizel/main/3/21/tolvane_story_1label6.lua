local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司、その図書館の場所を教えてください。\n明日にでも参ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、明日の朝、会社に行く途中でご案\n内しますよ。');","KWA();","NAM('タムリゼル');","MES('よろしいのですか。');","KWA();","EEN('label7');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
