local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、行っておいで。ここの人たちは、君が\n来るのを楽しみにしていたよ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
