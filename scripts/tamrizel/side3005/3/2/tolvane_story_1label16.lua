local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('見上げると、棚の上に積まれた本の山が、ぐ\nらりとこちらへ傾いていた。');","KWA();","NAM('$OWNER');","NAR('逃げなきゃ、と思うのに、足がすくんで動か\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('$OWNER');","NAR('次の瞬間、腕をつかまれて、強く引き寄せら\nれた。');","KWA();","EEN('label17');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
