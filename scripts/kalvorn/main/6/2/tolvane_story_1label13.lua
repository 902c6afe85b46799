local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……黙っていて、申し訳ありません。家主殿\nが揺らぐ時、私も揺らいでいたのです。');","KWA();","NAM('タムリゼル');","MES('揺らぎは、回を追うごとに強くなります。道\nが開く時には、今の比ではないでしょう。');","KWA();","EEN('label14');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
