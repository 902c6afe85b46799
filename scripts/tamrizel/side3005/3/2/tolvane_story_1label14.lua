local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その時、閉めた扉の振動で、壁際の本棚がが\nたがたと揺れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label15');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
