local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('定時を過ぎると、編集部の人たちは一人、ま\nた一人と帰っていった。');","KWA();","NAM('$OWNER');","NAR('私は自分の机に向かったまま、黙々と原稿の\n手直しを続けた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
