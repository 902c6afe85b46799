local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('自分の部屋に戻ると、どっと疲れが押し寄せ\nてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日一日で、いろんなことが起こりすぎだ\nよ……)');","KWA();","NAM('$OWNER');","NAR('布団に潜り込んだとたん、私はすとんと眠り\nに落ちていった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
