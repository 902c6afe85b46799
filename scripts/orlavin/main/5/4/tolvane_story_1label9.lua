local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('にぎやかだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……あれ、オルラヴィンさん、いつの\n間に。');","KWA();","EEN('label10');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
