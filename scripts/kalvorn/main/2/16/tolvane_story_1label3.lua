local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct30.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タイルの目地が波打ち、天井の灯りが水の底\nから見上げたように揺れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また……！\u3000昨日の朝、玄関で見たのと同\nじ……！)');","KWA();","EEN('label4');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
