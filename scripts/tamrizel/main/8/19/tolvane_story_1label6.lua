local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_02ac_up.png","chara/qk_02_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('痛ってえ……ここは、どこだ？');","KWA();","NAM('セスマイア');","MES('おい、見ろよ。城が燃えてやがる！');","KWA();","EEN('label7');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
