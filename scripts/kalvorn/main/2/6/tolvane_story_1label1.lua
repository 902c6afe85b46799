local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関で靴を履いていると、後ろからぞろぞろ\nと足音がついてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、わざわざ玄関まで見送りに来てくれ\nたんですか？');","KWA();","EEN('label2');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
