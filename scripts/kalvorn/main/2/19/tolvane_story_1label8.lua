local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('こんばんは、$LASTNAMEさん。突然押しかけて\nしまって、ごめん。');","KWA();","NAM('榊');","MES('一人暮らしの女性の家に来るなんて、失礼な\nのはわかってるんだけど。');","KWA();","NAM('榊');","MES('どうしても、今夜のうちに確かめたいことが\nあって。');","KWA();","EEN('label9');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
