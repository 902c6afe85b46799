local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく、ここまで練習してきたのに)');","KWA();","NAM('$OWNER');","NAR('お湯の中で溶けていく茶色い渦を、私はただ\n黙って見つめていた。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
