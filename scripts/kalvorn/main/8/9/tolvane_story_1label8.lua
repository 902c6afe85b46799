local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、いつもそうやって一人で決めるん\nですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の城のことなのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の気持ちなのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一度くらい、私にも決めさせてください。');","KWA();","EEN('label9');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
