local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主か。早いな。');","KWA();","NAM('カルヴォルン');","MES('俺は先方に、最後の挨拶をしてくる。商いの\n始末は、つけておかねばならん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最後の、挨拶……。');","KWA();","EEN('label8');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
