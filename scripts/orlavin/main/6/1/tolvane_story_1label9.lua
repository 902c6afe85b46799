local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だから、僕がいなくなっても、どうか元の世\n界で笑っていて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いなくなる……この人が)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(世界が戻っても、そこにオルラヴィンさん\nはいない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなの、考えたくない)');","KWA();","EEN('label10');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
