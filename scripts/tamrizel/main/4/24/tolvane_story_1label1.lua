local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夜の庭は、ひんやりとした空気に包まれてい\nた。');","KWA();","NAM('$OWNER');","NAR('祖母が花を植えていた一角の先で、大きな影\nがゆっくりと首をもたげる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('馬……？');","KWA();","EEN('label2');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
