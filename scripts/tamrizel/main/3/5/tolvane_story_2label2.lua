local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい、お巡りさん！\u3000向こうの通りに、馬\nがいたぞ！');","KWA();","EEN('label3');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
