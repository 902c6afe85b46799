local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。今度は、私の手を離さずにいて\nください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('タムリゼル');","MES('足元に、お気をつけて。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
