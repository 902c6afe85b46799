local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(何刻に起こせばよいのか、それがわからね\nば見送りもできぬ)');","KWA();","NAM('タムリゼル');","MES('(朝まで待てばよい、と言う者もあろう。だ\nが、それでは遅い)');","KWA();","EEN('label6');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
