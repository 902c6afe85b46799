local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人で生地を手のひらで転がすと、白と桃色\nと緑の小さな玉が、次々に皿に並んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……？\u3000私のだけ、形がいびつです。');","KWA();","EEN('label6');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
