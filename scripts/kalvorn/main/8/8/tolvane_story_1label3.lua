local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME！');","KWA();","NAM('$OWNER');","NAR('倒れかけた私の体を、カルヴォルンさんの腕\nが抱きとめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今の……揺らぎ……？');","KWA();","NAM('$OWNER');","NAR('次の瞬間、天井の明かりが、ちかちかと瞬い\nた。');","KWA();","EEN('label4');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
