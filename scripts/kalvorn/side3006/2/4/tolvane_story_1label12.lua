local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが、すっと私の隣に立つ。');","KWA();","NAM('カルヴォルン');","MES('……先を越されたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？');","KWA();","EEN('label13');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
