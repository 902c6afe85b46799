local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_04bc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('ですが、この世の書には、帰ったとは一言も\n記されておりません。');","KWA();","EEN('label11');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
