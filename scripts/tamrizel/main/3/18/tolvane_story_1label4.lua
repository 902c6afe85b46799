local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('雨の音が聞こえますね。……しばし、夜気に\n当たりましょう。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、庭に面した窓をそっと開\nけた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
