local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_03ea_lg_r.png","chara/qk_03_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('足元に気をつけてね、$FIRSTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お二人とも、ありがとうございます。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
