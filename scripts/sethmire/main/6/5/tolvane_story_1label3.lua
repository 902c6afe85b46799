local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます……。');","KWA();","NAM('$OWNER');","NAR('編集長の背中に一礼しても、企画書の文字は\nひとつも頭に入ってこなかった。');","KWA();","EEN('label4');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
