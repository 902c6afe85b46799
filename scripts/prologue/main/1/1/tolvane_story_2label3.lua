local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('傘を手に家を出ると、湿った風が頬を撫でて\nいった。');","KWA();","NAM('貴女');","MES('(異動先の編集部、どんな人たちがいるんだ\nろう)');","KWA();","NAM('$OWNER');","NAR('新しい職場への不安を抱えたまま、私は駅へ\nと急いだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
