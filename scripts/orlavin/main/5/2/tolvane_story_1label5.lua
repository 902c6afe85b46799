local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……うん。ここでは、違うんだ。');","KWA();","NAM('オルラヴィン');","MES('台所でお弁当を作っていると、起きてきた君\nがおはようと言ってくれる。');","KWA();","NAM('オルラヴィン');","MES('僕は、そういう朝が好きになった。');","KWA();","EEN('label6');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
