local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥約束はできません。');","KWA();","NAM('カルヴォルン');","MES('なぜだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、隠し事は苦手なんです。すぐ顔に出\nるって、よく言われますし……。');","KWA();","EEN('label12');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
