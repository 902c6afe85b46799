local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はオーブンの前に立ちはだかって、両手を\n広げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここから先は、通しません！');","KWA();","EEN('label11');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
