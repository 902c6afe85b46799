local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人が額を寄せて相談を始めた、その時だっ\nた。');","KWA();","NAM('$OWNER');","NAR('黙ってテレビを眺めていたカルヴォルンさん\nが、おもむろに腕組みをほどいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、嫌な予感)');","KWA();","EEN('label13');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
