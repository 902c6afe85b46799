local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('台風は、予報どおりなら明日の夜、この町を\n通ります。');","KWA();","NAM('榊');","MES('揺らぎが起きるとすれば、その夜でしょう。');","KWA();","EEN('label12');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
