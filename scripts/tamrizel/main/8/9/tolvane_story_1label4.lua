local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('台風は三日後の夜、この町を通ります。揺ら\nぎが起きるなら、その夜でしょう。');","KWA();","NAM('榊');","MES('$LASTNAMEさんにも、聞いておいてほしい。');","KWA();","EEN('label5');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
