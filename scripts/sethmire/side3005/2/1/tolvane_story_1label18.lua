local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、ひどい言いよう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫。セスマイアさんが毎晩、あんなに\n頑張って作ったんだから)');","KWA();","NAM('$OWNER');","NAR('私は思いきって、ハートのチョコレートを口\nに入れた。');","KWA();","EEN('NULL');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
