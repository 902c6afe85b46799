local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ab_sup.png","chara/qk_03_f2a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('でも、扉を開けてくれたのがこんなに可憐な\n人だなんて。凍えた甲斐があったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、可憐……？');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
