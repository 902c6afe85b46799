local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('早まるな、たわけ。');","KWA();","NAM('カルヴォルン');","MES('俺はまだ、何も言うておらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、何を考えているんだろ\nう)');","KWA();","EEN('label11');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
