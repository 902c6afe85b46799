local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ea_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAMEさん。雨の中、大変だっ\nたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。');","KWA();","EEN('label8');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
