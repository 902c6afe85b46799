local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい、どうぞ。熱いので気をつけてください\nね。');","KWA();","NAM('$OWNER');","NAR('湯気の立つ湯のみを置いたところで、廊下か\nらにぎやかな足音が近づいてきた。');","KWA();","EEN('label9');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
