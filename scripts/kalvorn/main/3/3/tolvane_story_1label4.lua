local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……三杯目です。数える必要はありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、お口に合いましたか？');","KWA();","NAM('タムリゼル');","MES('悪くありません。……と、申しておきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(悪くない、って顔じゃないけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(黙々と食べてるのが、なんだかかわいい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こうして六人で座ってると、本当に大家族\nみたい)');","KWA();","EEN('label5');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
