local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌日、バレンタインのお昼。私は小さな箱を\n手に、屋根裏の戸を叩いた。');","KWA();","NAM('$OWNER');","NAR('ゆうべ固めたチョコを一粒ずつ詰めて、赤い\nリボンをかけてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。約束のチョコ、持ってき\nました。');","KWA();","EEN('label2');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
