local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……忘れさせはせん。これで、しかと覚えた\nであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('$OWNER');","NAR('夜の海風が、火照った頬をそっと撫でていっ\nた。');","KWA();","EEN('label11');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
