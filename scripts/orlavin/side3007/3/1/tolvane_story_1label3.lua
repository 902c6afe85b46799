local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人で立ち止まって見上げていると、ひとひ\nらの花びらがふわりと落ちてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれい……。手を伸ばしたら、届きそう)');","KWA();","EEN('label4');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
