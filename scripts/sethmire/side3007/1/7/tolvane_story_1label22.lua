local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('立ち上がったセスマイアさんは、子どもみた\nいに花びらを追いかけ始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、楽しそう)');","KWA();","EEN('label23');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
