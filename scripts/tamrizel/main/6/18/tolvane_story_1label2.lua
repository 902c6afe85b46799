local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f3c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('そういえば、カルヴォルンさんは？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝から、姿が見えませんけど。');","KWA();","NAM('タムリゼル');","MES('朝の散歩に出ております。近ごろは、町の様\n子を見て回るのが日課のようで。');","KWA();","EEN('label3');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
