local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。少し前までは、ね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、どうして……。');","KWA();","NAM('オルラヴィン');","MES('皆が言うんだ。我らは四人で一つだ、って。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは困ったように笑って、三\n人の顔を順に見渡した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんも、それにタムリゼルさん\nも……？');","KWA();","EEN('label8');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
