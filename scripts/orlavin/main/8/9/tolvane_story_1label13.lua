local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('間近で雷が落ち、あたりが真っ白に光った。');","KWA();","NAM('$OWNER');","NAR('とっさに、あの人の腕が私を抱き込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……っ！');","KWA();","EEN('label14');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
