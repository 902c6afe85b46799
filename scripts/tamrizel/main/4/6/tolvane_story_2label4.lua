local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、タムリゼルのことを頼んだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('任せてください。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、いたずらっぽく片目を\nつぶってみせた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
