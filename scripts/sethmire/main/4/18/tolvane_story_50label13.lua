local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":["sound/qk_02_04_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('それでも……それでも俺は、君のそばにいて\nえんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('傷つけるなんて、そんなことありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんがいてくれたから、私、ここ\nまで頑張ってこられたんです。');","KWA();","NAM('$OWNER');","NAR('私は震えるその背中に、そっと腕を回した。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
