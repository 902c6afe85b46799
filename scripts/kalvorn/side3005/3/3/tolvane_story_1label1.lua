local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('とろりと溶けたチョコを、へらでゆっくり混\nぜていく。');","KWA();","NAM('$OWNER');","NAR('温度計を抜こうとしたとき、指先に、茶色い\n雫がひと粒垂れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、指についちゃった。');","KWA();","EEN('label2');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
