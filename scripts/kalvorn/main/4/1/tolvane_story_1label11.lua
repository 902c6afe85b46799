local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('指が止まれば音でわかる。お前は半刻ほど前\nから、ずっと迷っておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。半分までは書けたのに、その先が\nどうしても決まらなくて。');","KWA();","EEN('label12');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
