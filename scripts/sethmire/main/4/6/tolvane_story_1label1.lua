local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたがいると知りながら口にしたのは、私\nの落ち度です。余計な心配をかけました。');","KWA();","NAM('タムリゼル');","MES('ですから、もう気に病むことはありません。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
