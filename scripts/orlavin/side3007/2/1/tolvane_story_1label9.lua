local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行こう、$FIRSTNAME。みんなが待っている。');","KWA();","NAM('$OWNER');","NAR('重箱を片腕に抱え直すと、オルラヴィンさん\nは私の手を取って人混みを進んだ。');","KWA();","EEN('label10');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
