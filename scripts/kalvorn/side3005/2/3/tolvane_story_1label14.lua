local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日、バレンタインの夕方。');","KWA();","NAM('$OWNER');","NAR('仕事帰りに駅前のお店で買った小さな箱を手\nに、私は庭へ出た。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、いつものように馬の世\n話をしていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
