local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('風が吹いて、庭の木々がざわりと揺れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日、編集長に言われたんです。ここに、あ\nなたの仕事はないって。');","KWA();","NAM('$OWNER');","NAR('言葉にしたとたん、こらえていたものが一気\nにあふれ出しそうになった。');","KWA();","EEN('label8');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
