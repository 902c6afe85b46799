local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私も、覚えております。');","KWA();","NAM('タムリゼル');","MES('名もない浪人の身で、あなたの陣を訪ねた日\nのことを。');","KWA();","NAM('タムリゼル');","MES('あの日も、あなたはそうして、私に刃を向け\nられた。');","KWA();","EEN('NULL');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
