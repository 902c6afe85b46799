local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f3c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……おかえりなさいませ、家主殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんまで……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなとおそろいの、今どきの服だ)');","KWA();","EEN('label3');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
