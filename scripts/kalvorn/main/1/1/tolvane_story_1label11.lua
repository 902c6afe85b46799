local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('やはりそうだ。お前のその顔には、見覚えが\nある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('み、見覚えって……。');","KWA();","NAM('$OWNER');","NAR('間近で見下ろされて、思わず息が止まる。');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
