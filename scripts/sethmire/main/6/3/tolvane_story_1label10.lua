local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(口で言うだけじゃだめ。本気だって、見せ\nなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お財布なら、ここにあります。だから……！');","KWA();","NAM('$OWNER');","NAR('差し出そうとした私の手を、セスマイアさん\nがそっと押しとどめた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
