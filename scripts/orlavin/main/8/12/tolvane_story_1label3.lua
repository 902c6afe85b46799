local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_up.png","chara/qk_03_f7a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('オルラヴィン');","MES('下がって、$FIRSTNAMEさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('オルラヴィン');","MES('……囲まれたね。待ち伏せか。');","KWA();","EEN('label4');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
