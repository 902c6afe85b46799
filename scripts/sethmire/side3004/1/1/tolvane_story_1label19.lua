local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んで立つ私たちの肩が、ときどき小さくぶ\nつかる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。歌詞が、ちっとも頭に入って\nこない)');","KWA();","NAM('$OWNER');","NAR('最後の一節が終わるまで、私たちは一言も話\nさなかった。');","KWA();","FOU('0','0','0');","EEN('label20');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
