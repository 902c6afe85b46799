local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('駅の向こうに小さなお店を出している、まだ\n若い女の人です。');","KWA();","NAM('カルヴォルン');","MES('ほう。……妙だな。これには、どこかで見覚\nえがある。');","KWA();","EEN('label4');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
