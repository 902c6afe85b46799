local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('？？？');","MES('……誰か、そこにいるのかい？');","KWA();","NAM('？？？');","MES('悪いけど、ここを開けてもらえないかな。凍\nえてしまいそうなんだ。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
