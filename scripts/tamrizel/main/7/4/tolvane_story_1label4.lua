local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕暮れの帰り道、駅を出ても、足取りはふわ\nふわと軽いままだった。');","KWA();","NAM('$OWNER');","NAR('早く帰って、この報せを一番に伝えたい。そ\nう思った時だった。');","KWA();","EEN('label5');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
