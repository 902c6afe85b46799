local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('敷物の上では、みんなが首を長くして、今か\n今かとこちらを見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました。お弁当、持ってきました\nよ。');","KWA();","EEN('label11');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
