local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04cc_sup.png","chara/qk_04_f20c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('しっかりと、つかまっていなさい。');","KWA();","NAM('タムリゼル');","MES('あなたに、見せたいものがあります。');","KWA();","NAM('$OWNER');","NAR('私を腕に抱き上げたまま、タムリゼルさんは\n部屋を出て、階段を下りていった。');","KWA();","EEN('NULL');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
