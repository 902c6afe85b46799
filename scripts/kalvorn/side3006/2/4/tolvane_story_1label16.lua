local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(来年も、その先も……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、ずっとこの家にいてくれるって\nこと……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞き返したいのに、胸がいっぱいで、言葉\nにならない)');","KWA();","NAM('$OWNER');","NAR('にぎやかな笑い声の中で、私はそっと、熱く\nなった耳を押さえた。');","KWA();","EEN('NULL');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
