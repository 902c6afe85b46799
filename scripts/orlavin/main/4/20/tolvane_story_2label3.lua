local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct172.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ぐにゃりと、目の前の景色が歪んだ。');","KWA();","NAM('$OWNER');","NAR('どうしてなのか、自分でもわからなかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
