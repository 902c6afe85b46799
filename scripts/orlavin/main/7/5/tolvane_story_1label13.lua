local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕がなぜ帰るのか、君にはちゃんと話してお\nきたかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんから、聞きました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の生きる四百年後のために、って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(泣いちゃだめ。今日は、笑って送り出すっ\nて決めたんだから)');","KWA();","NAM('$OWNER');","NAR('私は、震えそうになる唇をぎゅっと結んだ。');","KWA();","EEN('label14');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
