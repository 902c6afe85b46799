local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_m.png","chara/qk_01_f8_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('手首をひねり上げられて、もう一人もどさり\nと膝をつく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、もうやめてください！');","KWA();","NAM('カルヴォルン');","MES('案ずるな。どちらも骨までは折っておらぬ。');","KWA();","EEN('label12');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
