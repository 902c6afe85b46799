local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ドスン、と天井の上で重たい音がした。');","KWA();","NAM('カルヴォルン');","MES('騒々しいぞ、セスマイア！\u3000夜分に何事であ\nるか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ほら、カルヴォルンさんにまで叱られちゃい\nましたよ。');","KWA();","EEN('label6');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
