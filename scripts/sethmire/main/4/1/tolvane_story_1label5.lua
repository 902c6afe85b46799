local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今日も会社に行ったら、きっと雑用だけな\nんだろうな)');","KWA();","NAM('$OWNER');","NAR('重たい足を引きずるようにして、私は居間へ\n向かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだめ。朝から暗い顔をしてたら、みん\nなに心配をかけちゃう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
