local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ……！');","KWA();","NAM('$OWNER');","NAR('立ち尽くしていた私の肩を、後ろから誰かが\n叩いた。');","KWA();","EEN('label9');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
