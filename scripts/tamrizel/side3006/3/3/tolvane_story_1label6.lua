local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私たちはどちらからともなく、慌てて一歩ず\nつ離れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、今、何を言おうとしてたの……？)');","KWA();","EEN('label7');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
