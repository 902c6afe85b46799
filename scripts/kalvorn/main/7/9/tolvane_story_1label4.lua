local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('――雷鳴が、もう一度轟いた。');","KWA();","NAM('$OWNER');","NAR('気がつくと、閉じた扉の前には、もう何もな\nかった。');","KWA();","NAM('$OWNER');","NAR('暗がりも、炎も、あの人の背中も。');","KWA();","NAM('$OWNER');","NAR('真っ暗なエレベーターの中に、私一人が残さ\nれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルン、さん……。');","KWA();","EEN('label5');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
