local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……っと、悪い。つい力が入っちまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ。助かりました。');","KWA();","NAM('セスマイア');","MES('人の多いところじゃ、俺のそばを離れんじゃ\nねえぞ。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
