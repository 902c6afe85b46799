local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、皆さん。お願いですから、今夜は台所\nから出ていってもらえませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('集中したいんです。本当に、大事なものなの\nで。');","KWA();","EEN('label10');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
