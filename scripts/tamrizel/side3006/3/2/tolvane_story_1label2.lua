local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われたとおりに刷毛を動かすと、お馬さん\nが気持ちよさそうに目を細めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、喜んでくれてるみたい)');","KWA();","EEN('label3');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
