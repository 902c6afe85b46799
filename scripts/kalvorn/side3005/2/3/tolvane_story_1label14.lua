local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日、バレンタインの夕方。');","KWA();","NAM('$OWNER');","NAR('昼のうちに駅前のお店で買ってきた小さな箱\nを手に、私は庭へ出た。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、いつものように馬の世\n話をしていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
