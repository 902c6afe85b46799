local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はもう一度、右の耳にそっとヘッドホンを\n当てた。');","KWA();","NAM('$OWNER');","NAR('流れ始めたのは、さっきと同じ歌。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度はちゃんと、歌詞まで聴こう。二人で)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
