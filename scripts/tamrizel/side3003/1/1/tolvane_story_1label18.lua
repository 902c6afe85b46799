local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('娘は本を受け取り、そっと頁をめくった。色\nとりどりの柄が、木漏れ日の下に広がる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれい……。これ、お城の時代の柄もありま\nすね。');","KWA();","EEN('label19');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
