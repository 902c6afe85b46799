local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(私も、早く仕上げないと)');","KWA();","NAM('$OWNER');","NAR('私は「希望」の二文字を、ゆっくりと半紙に\n書き上げた。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
